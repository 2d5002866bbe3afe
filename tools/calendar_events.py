# SPDX-License-Identifier: MIT
"""The events of data/calendar.tsv, as its generator writes them and its readers expect them."""

# The 24 solar terms in the order they come in a calendar year, from 小寒 (285°) to 冬至 (270°).
TERMS = ("小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种",
         "夏至", "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪",
         "大雪", "冬至")
FIRST_LONGITUDE = 285
NEW_MOON = "朔"
COLUMNS = ["moment", "event"]
MOMENT_FORMAT = "%Y-%m-%d %H:%M:%S"
