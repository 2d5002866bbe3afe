# SPDX-License-Identifier: MIT
"""Pinyin syllables as the character table writes them (tone marks, in NFC), taken apart:
tone, toneless spelling, the word list's spelling, initial and final. The generators use these so the program
reads each part ready-made."""

import unicodedata

# The tone marks as NFD splits them off the vowel; ü and ê keep their own marks.
TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}

TWO_LETTER_INITIALS = ("zh", "ch", "sh")
CONSONANTS = "bpmfdtnlgkhjqxrzcsyw"
SYLLABIC_NASALS = ("m", "n", "ng")


def tone(syllable):
    """1-4, or 0 for the neutral tone (no mark)."""
    for mark in unicodedata.normalize("NFD", syllable):
        if mark in TONE_MARKS:
            return TONE_MARKS[mark]
    return 0


def plain(syllable):
    """The syllable without its tone mark; ü and ê stay as they are."""
    letters = unicodedata.normalize("NFD", syllable)
    return unicodedata.normalize("NFC", "".join(c for c in letters if c not in TONE_MARKS))


def word_list_spelling(syllable):
    """As the word list spells a syllable, without tones: lǘ gives lv, nüè gives nue, ê̄
    gives e."""
    text = plain(syllable).replace("ê", "e")
    return text.replace("üe", "ue").replace("ü", "v")


def initial(syllable):
    """The initial as schools teach it (the 23 including y and w); empty when the
    syllable starts with a vowel or is m, n or ng alone."""
    text = plain(syllable)
    for two in TWO_LETTER_INITIALS:
        if text.startswith(two):
            return two
    if not text or text in SYLLABIC_NASALS or text[0] not in CONSONANTS:
        return ""
    return text[0]


def zero_initial_final(rest, glide):
    """The final that y or w spell when no consonant comes first."""
    if glide == "y":
        if rest.startswith("u"):
            return "ü" + rest[1:]
        if rest.startswith("i"):
            return rest
        return "iou" if rest == "ou" else "i" + rest
    if rest.startswith("u"):
        return rest
    return {"ei": "uei", "en": "uen"}.get(rest, "u" + rest)


def final(syllable):
    """The final with spelling rules undone, so syllables that rhyme compare equal: yu and
    lü both give ü, you and liu give iou, wei and gui give uei, ju gives ü."""
    head = initial(syllable)
    rest = plain(syllable)[len(head):]
    if head in ("y", "w"):
        return zero_initial_final(rest, head)
    if head in ("j", "q", "x") and rest.startswith("u"):
        return "ü" + rest[1:]
    if head:
        return {"iu": "iou", "ui": "uei", "un": "uen"}.get(rest, rest)
    return rest
