# SPDX-License-Identifier: MIT
import unittest
from pathlib import Path

from layers import STORE_EXCEPTION, check_tree, store_exception_outside_settings, wrong_include

ROOT = Path(__file__).resolve().parents[2]


class WrongIncludeTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("core/CombineNames.cpp", "settings/SettingsStore.h", False),
            ("chardata/NameFilter.h", "ui/widgets/ControlText.h", False),
            ("chardata/NameFilter.h", "settings/SettingsTable.h", False),
            ("settings/SettingsStore.cpp", "ui/widgets/Application.h", False),
            ("settings/SettingsStore.cpp", "core/CodePage936.h", True),
            ("ui/widgets/Guarded.h", "settings/RefusedWrite.h", True),
            ("ui/widgets/TRzMemo.h", "ui/host/FormHost.h", False),
            ("ui/nametable/NameTableModel.cpp", "ui/namecard/NameCardText.h", True),
            ("ui/nametable/NameTableDialog.cpp", "ui/nametable/NameFilterBar.h", True),
            ("ui/export/ShortlistCard.cpp", "ui/nametable/NameFilterBar.h", False),
            ("ui/pairs/PairControls.cpp", "ui/Unit1.h", False),
            ("ui/Unit1.cpp", "ui/nametable/FrozenNameColumn.h", False),
            ("ui/FormRooms.cpp", "ui/nametable/NameTableRoom.h", True),
            ("ui/Unit1.cpp", "QWidget", True),
        ]
        for source, included, allowed in cases:
            with self.subTest(source=source, included=included):
                self.assertEqual(wrong_include(source, included) is None, allowed)

    def test_the_tree_includes_only_what_its_layers_allow(self):
        self.assertEqual(check_tree(ROOT), [])


class StoreExceptionTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("throw RefusedWrite(path);", True),
            ("} catch (const RefusedWrite &refused) {", True),
            ("return refusedWrite(path);", False),
            ("// RefusedWrite stays inside the store", False),
        ]
        for line, found in cases:
            with self.subTest(line=line):
                self.assertEqual(STORE_EXCEPTION.search(line) is not None, found)

    def test_no_file_outside_settings_throws_or_catches_it(self):
        self.assertEqual(store_exception_outside_settings(ROOT), [])


if __name__ == "__main__":
    unittest.main()
