// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

class TRzMemo;

// Tells whether a list box was edited since it was last filled from the settings file or
// saved there: its text then differs from what the file holds.
class StoredText {
public:
    StoredText() = default;
    explicit StoredText(const TRzMemo *box);

    void markStored(); // the box's text is now what the file holds
    bool edited() const;

private:
    const TRzMemo *m_box = nullptr;
    GbkText m_stored;
};
