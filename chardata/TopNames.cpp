// SPDX-License-Identifier: MIT
#include "chardata/TopNames.h"

#include "chardata/TopNameRecords.h"

#include <algorithm>

namespace chardata {

std::vector<TopNameListing> topNameListings(std::u32string_view givenName)
{
    const auto records = detail::topNameRecords();
    std::vector<TopNameListing> listings;
    for (auto record =
             std::ranges::lower_bound(records, givenName, {}, &detail::TopNameRecord::name);
         record != records.end() && record->name == givenName; ++record)
        listings.push_back({ record->year, record->sex, record->rank });
    return listings;
}

std::string popularText(const std::vector<TopNameListing> &listings)
{
    std::string text;
    for (const auto &listing : listings) {
        text += text.empty() ? "热门：" : "、";
        text += std::to_string(listing.year)
            + (listing.sex == Lean::Boy ? "年男孩名第" : "年女孩名第")
            + std::to_string(listing.rank);
    }
    return text;
}

} // namespace chardata
