/*
 * Holds the table lookups that do more than hand out all rows: a search by level range, a filter
 * by shop group, and fetches by key with a fallback for a missing row.
 */
#include "content/design/design_tables.h"

#include "content/design/game_data.h"
#include "core/vq_debug.h"

namespace kavrix {

std::string QuestDataPacket::getQuestPurpose(int nQuestID) const {
    const auto quest = GetData(nQuestID);
    return quest ? GameData::GetUIQuestText(quest->purpose) : "";
}

std::shared_ptr<COCGameData> COCDataPacket::getCOCDataByLv(int nLv) const {
    for (const auto& chain : rows()) {
        if (chain->minLv <= nLv && nLv <= chain->maxLv) return chain;
    }
    return nullptr;
}

void COCDataPacket::OnInit() {
    // Keeps the base class's own initialization, which this override would otherwise replace.
    DesignDataTable::OnInit();
    VQDebug::Log(" ========== Load COCGameData ========== ");
}

int LevelRewardDataPacket::getHunterRate(int level) const {
    const auto reward = GetData(level);
    return reward ? reward->hunterRate : 0;
}

ShopDataPacket::Rows ShopDataPacket::GetShopGroupData(int ItemGroup) const {
    Rows offers = rows();
    // Shrinks the local copy only; the table keeps its full list.
    std::erase_if(offers, [&](const auto& offer) { return offer->group != ItemGroup; });
    return offers;
}

}  // namespace kavrix
