/*
 * Fills a quest record: None leaves the id at 0, TransportQuest sets only the id, and Quest also
 * fetches the row.
 */
#include "content/design/quest_records.h"

#include "content/design/game_data.h"

namespace kavrix {

QuestData::QuestData(int questId, QuestModuleType moduleType) : questModuleType(moduleType) {
    if (moduleType != QuestModuleType::None) id = questId;
    if (moduleType == QuestModuleType::Quest) m_pData = GameData::Instance().GetQuestData(questId);
}

}  // namespace kavrix
