# SPDX-License-Identifier: MIT
"""Which sentences of the classics are 伤感, by the reviewed list data/sad-lines.tsv: a sentence
holding one of its words (after the phrases that are no grief are passed over), and every
sentence of a work whose title marks it a lament or that the list names. The build marks the
embedded sentences with this (tools/embed_classics.py), and the review of the list
(tools/sad_review.py) reads the same marks.
"""

KINDS = ("词", "非", "题", "非题", "作品")


class SadList:
    """The list's entries by kind: words, phrases that are no grief, title characters, title
    phrases that name no lament, and the citations of laments."""

    def __init__(self, text):
        self.entries = {kind: [] for kind in KINDS}
        for number, line in enumerate(text.splitlines(), 1):
            if not line.strip() or line.startswith("#") or line.startswith("kind\t"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or fields[0] not in KINDS or not fields[1] or not fields[2]:
                raise ValueError(f"sad-lines line {number}: a kind of {'/'.join(KINDS)}, a "
                                 "text and a reason, separated by tabs")
            self.entries[fields[0]].append(fields[1])
        # The longest phrase first, so that 哀而不伤 goes before a shorter one inside it.
        self.not_sad = sorted(self.entries["非"], key=len, reverse=True)
        self.not_lament = sorted(self.entries["非题"], key=len, reverse=True)
        self.laments = set(self.entries["作品"])

    def sentence_is_sad(self, sentence):
        return any(word in passed_over(sentence, self.not_sad) for word in self.entries["词"])

    def work_is_lament(self, citation):
        if citation in self.laments:
            return True
        title = passed_over(title_of(citation), self.not_lament)
        return any(char in title for char in self.entries["题"])

    def marks(self, works):
        """For [(citation, [sentence, ...])], one list of booleans per work, True for a
        伤感 sentence."""
        return [[self.work_is_lament(citation) or self.sentence_is_sad(sentence)
                 for sentence in sentences] for citation, sentences in works]

    def unused(self, works):
        """The entries that mark nothing and pass nothing over in these works: a list kept
        honest names only what the texts hold."""
        text = "\n".join(sentence for _, sentences in works for sentence in sentences)
        citations = [citation for citation, _ in works]
        titles = "\n".join(title_of(citation) for citation in citations)
        found = []
        for kind in ("词", "非"):
            found += [(kind, word) for word in self.entries[kind] if word not in text]
        for kind in ("题", "非题"):
            found += [(kind, word) for word in self.entries[kind] if word not in titles]
        found += [("作品", citation) for citation in self.entries["作品"]
                  if citation not in citations]
        return found


def passed_over(text, phrases):
    """The text with each phrase blanked out, so that no word is found inside one."""
    for phrase in phrases:
        text = text.replace(phrase, "□" * len(phrase))
    return text


def title_of(citation):
    """"唐诗三百首·杜甫《哀江头》" → 哀江头; "楚辞·九章·哀郢" → 哀郢."""
    if "《" in citation:
        return citation[citation.index("《") + 1:citation.rindex("》")]
    return citation.rsplit("·", 1)[-1]


def read(path):
    with open(path, encoding="utf-8") as f:
        return SadList(f.read())
