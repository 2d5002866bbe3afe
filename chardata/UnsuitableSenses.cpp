// SPDX-License-Identifier: MIT
#include "chardata/UnsuitableSenses.h"

#include "chardata/MeaningRecords.h"

#include <algorithm>
#include <array>
#include <vector>

namespace chardata {

namespace {

// Reviewed against every gloss that holds one of these senses. A sense that merely touches
// hardship (辛苦, 痛苦 of 楚) or an old sense (古指坟墓 of 垄) is not here; those that name a
// thing no one puts in a child's name are counted wherever they stand (淋's 淋病).
constexpr auto list = std::to_array<UnsuitableSense>({
    // an illness or a wound
    { "疾病", false },
    { "病症", false },
    { "痢疾", false },
    { "疟疾", false },
    { "疮疖", false },
    { "伤疤", false },
    { "瘟疫", false },
    { "皮肤癣病", false },
    { "天花", false },
    { "呻吟", false },
    { "内心愧疚", false },
    { "疼痛", false },
    { "烫伤", false },
    { "淋病", true },
    { "癌症", true },
    { "恶性肿瘤", true },
    { "肿瘤", true },
    // death and mourning
    { "死亡", false },
    { "杀死", false },
    { "早死", false },
    { "死", false },
    { "逝去", false },
    { "宰杀", false },
    { "消灭", false },
    { "幼年丧父", false },
    { "丧事", false },
    { "慰问遭丧事的人", false },
    { "坟墓", false },
    { "埋葬", false },
    { "殉葬", false },
    { "悼念", false },
    { "尸体", true },
    { "棺材", true },
    // grief
    { "悲哀", false },
    { "悲伤", false },
    { "悲惨", false },
    { "憔悴", false },
    { "哭泣", false },
    { "啼哭", false },
    { "小声哭", false },
    { "大声哭叫", false },
    { "哭声", false },
    { "忧愁", false },
    { "沮丧", false },
    // evil, crime and punishment
    { "伤害", false },
    { "凶恶", false },
    { "恶劣", false },
    { "邪恶", false },
    { "坏", false },
    { "罪行", false },
    { "罪", false },
    { "罪恶", false },
    { "盗贼", false },
    { "偷窃", false },
    { "偷盗", false },
    { "强盗", false },
    { "抢劫", false },
    { "欺骗", false },
    { "奸诈", false },
    { "狡猾", false },
    { "残酷", false },
    { "虐待", false },
    { "毒物", false },
    { "囚禁", false },
    { "监狱", false },
    { "刑罚", false },
    // spite, shame and low worth
    { "嫉妒", false },
    { "憎恨", false },
    { "厌恶", false },
    { "嫌疑", false },
    { "侮辱", false },
    { "欺侮", false },
    { "羞耻", false },
    { "蔑视", false },
    { "相貌难看", false },
    { "价低", false },
    { "低下", false },
    { "废弃", false },
    { "残缺", false },
    // folly and sloth
    { "愚笨", false },
    { "傻", false },
    { "懒惰", false },
    // insults
    { "骂人语", true },
    { "骂人的话", true },
    { "骂人蠢笨", true },
    { "骂人", true },
    // sex and dirt
    { "卖淫的女子", true },
    { "妓女", true },
    { "淫乱", true },
    { "色情", true },
    { "奸淫", true },
    { "粪便", true },
    { "排泄物", true },
    { "小便", true },
    { "排尿", true },
    { "从肛门排出的臭气", true },
    { "肮脏", false },
    { "污秽", false },
    { "臭", false },
    // disaster
    { "灾祸", false },
    { "灾害", false },
    { "祸患", false },
    // ghosts and monsters
    { "妖怪", false },
    { "魔鬼", false },
    { "鬼魂", false },
    { "鬼怪", false },
    { "鬼怪作祟", false },
});

// The list by sense, for the many glosses of a large name table.
const std::vector<UnsuitableSense> &bySense()
{
    static const std::vector<UnsuitableSense> sorted = [] {
        std::vector<UnsuitableSense> senses(list.begin(), list.end());
        std::ranges::sort(senses, {}, &UnsuitableSense::sense);
        return senses;
    }();
    return sorted;
}

const UnsuitableSense *find(std::string_view sense)
{
    const auto &senses = bySense();
    const auto found = std::ranges::lower_bound(senses, sense, {}, &UnsuitableSense::sense);
    return found != senses.end() && found->sense == sense ? &*found : nullptr;
}

} // namespace

std::span<const UnsuitableSense> unsuitableSenses()
{
    return list;
}

bool hasUnsuitableSense(std::string_view gloss)
{
    bool leading = true;
    while (!gloss.empty()) {
        const std::size_t comma = gloss.find("，");
        const std::size_t semicolon = gloss.find("；");
        const std::size_t end = std::min(comma, semicolon);
        const UnsuitableSense *sense = find(gloss.substr(0, end));
        if (sense && (leading || sense->anywhere))
            return true;
        if (end == std::string_view::npos)
            break;
        gloss.remove_prefix(end + std::string_view("，").size()); // ； is as long
        leading = false;
    }
    return false;
}

bool hasUnsuitableMeaning(char32_t character)
{
    static const std::vector<char32_t> unsuitable = [] {
        std::vector<char32_t> characters; // in code point order, as the glosses are
        for (const auto &record : detail::meaningRecords()) {
            if (hasUnsuitableSense(record.meaning))
                characters.push_back(record.character);
        }
        return characters;
    }();
    return std::ranges::binary_search(unsuitable, character);
}

} // namespace chardata
