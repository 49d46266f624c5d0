// What a player's quests, daily chain and offers are while the game runs, on top of the design rows.
#pragma once

#include <cstdint>
#include <memory>

#include "content/design/design_rows.h"
#include "engine/base/per_run.h"

namespace kavrix {

enum class QuestModuleType { None, Quest, TransportQuest };

struct QuestData {
    // A quest whose row is missing keeps the id that it was asked for.
    QuestData(int questId, QuestModuleType moduleType);

    int GetNameTextID() const { return Column(&QuestGameData::name); }
    int GetAcceptNpcID() const { return Column(&QuestGameData::beginNpc); }
    int GetReplyNpcID() const { return Column(&QuestGameData::endNpc); }
    int GetTargetTextID() const { return 0; }
    int GetDailyTimes() const { return 0; }

    QuestModuleType questModuleType;
    std::shared_ptr<QuestGameData> m_pData;
    int id = 0;
    int cStatus = 0;
    std::uint32_t dwTime = 0, dwAfterTime = 0, dwRequireNum = 0;

private:
    int Column(int QuestGameData::*column) const {
        return questModuleType == QuestModuleType::Quest && m_pData ? (*m_pData).*column : 0;
    }
};

struct COCData {
    static COCData& Instance() { return PerRun<COCData>(); }

    std::shared_ptr<COCGameData> m_pData;
    int id = 0, questID = 0, runCount = 0;
};

struct SellItem {
    int dataID = 0;
    std::uint32_t dwID = 0, dwCreateTime = 0;
    int count = 0;
};

}  // namespace kavrix
