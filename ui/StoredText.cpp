// SPDX-License-Identifier: MIT
#include "ui/StoredText.h"

#include "ui/widgets/TRzMemo.h"

StoredText::StoredText(const TRzMemo *box)
    : m_box(box)
{
}

void StoredText::markStored()
{
    m_stored = m_box->Text();
}

bool StoredText::edited() const
{
    return m_box->Text() != m_stored;
}
