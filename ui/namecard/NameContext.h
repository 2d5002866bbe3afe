// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstddef>

// What the names of a box were built from, as far as finding and reading them needs:
// the lengths, in characters, of the surname (RzEdit1) and the fixed character (RzEdit2).
struct NameContext {
    std::size_t surnameLength = 0;
    std::size_t fixedLength = 0;

    // One candidate character joins the surname and the fixed character.
    std::size_t nameLength() const { return surnameLength + fixedLength + 1; }

    static NameContext fromTexts(const QString &surname, const QString &fixed)
    {
        return { surname.toStdU32String().size(), fixed.toStdU32String().size() };
    }
};
