// SPDX-License-Identifier: MIT
#include "ui/namecard/NameCardRoom.h"

namecard::ContextSource nameContextOf(const FormHost &host)
{
    // Holds the host by reference, so the host must outlive the returned source; the query is read
    // afresh at each call.
    return [&host] {
        const FormHost::Query query = host.query();
        return NameContext::fromTexts(query.surname, query.fixed);
    };
}

void installNameCards(FormHost &host)
{
    for (TRzMemo *box : { &host.resultBox(), &host.pickListBox() })
        namecard::showCardsOver(box, nameContextOf(host));
}
