// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The lines of one of data/'s tables, without its comments and blank lines.
inline std::vector<std::string> dataLines(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    return lines;
}

inline std::vector<std::string> fields(const std::string &line)
{
    std::vector<std::string> result;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');)
        result.push_back(field);
    return result;
}

inline std::u32string utf32(const std::string &text)
{
    return QString::fromStdString(text).toStdU32String();
}
