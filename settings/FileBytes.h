// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string>

// The file's bytes; empty when it does not exist, nothing when it exists but cannot be
// read (a write must not replace what it could not see).
std::optional<std::string> readFileBytes(const QString &path);
