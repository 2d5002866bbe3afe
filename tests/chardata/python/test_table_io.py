# SPDX-License-Identifier: MIT
"""The generators' shared arguments: option names, defaults, and files that must be given."""

import contextlib
import io
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import table_io  # noqa: E402


class Arguments(unittest.TestCase):
    def test_options_are_spelt_with_hyphens_and_keep_their_defaults(self):
        args = table_io.arguments(["--left-out", "a.tsv"], "doc", left_out=table_io.REQUIRED,
                                  output=table_io.data_file("x.tsv"))
        self.assertEqual(args.left_out, "a.tsv")
        self.assertEqual(args.output, os.path.join(table_io.DATA, "x.tsv"))

    def test_several_files_are_a_list(self):
        args = table_io.arguments(["--lists", "a", "b"], "doc", lists=table_io.SEVERAL)
        self.assertEqual(args.lists, ["a", "b"])

    def test_a_missing_required_file_is_refused(self):
        for kind in (table_io.REQUIRED, table_io.SEVERAL):
            with self.subTest(kind=kind), self.assertRaises(SystemExit), \
                    contextlib.redirect_stderr(io.StringIO()):
                table_io.arguments([], "doc", table=kind)


if __name__ == "__main__":
    unittest.main()
