// The numbers that client and server share. They are fixed on both sides of the wire: never renumber one.
#pragma once

#include <cstdint>

namespace kavrix {

// Names the numbers on the wire as compile-time constants; the deleted constructor leaves the
// struct as a mere scope. A message starts with a response type or a command in two bytes, so
// those must stay within 65535 although the constants are 32 bits wide. Some of them lead to a
// second table: the two update responses have their own entry keys, PRT_PASSINFO_C2C has pass keys
// and the CMD_SIMP_ commands have sub-commands. A number has meaning only within its table: 10 is
// CMD_LOGIN_ACCOUNT as a command, PRO_DEF_DAMAGE as a PRT_UPDATEDATA key and
// CSIMP_CMD_INSTANCE_SWEEP as a sub-command.
struct Protocol {
    Protocol() = delete;

    // Response types: the first two bytes of a response.
    static constexpr std::uint32_t PRT_BASE_BEGIN = 0;
    // The response type has to be known before an entry's key can be read: key 2 is PRO_DEF_MP in
    // this response, but UD2_TYPE_EXP in PRT_UPDATEDATA2.
    static constexpr std::uint32_t PRT_UPDATEDATA = 1;
    static constexpr std::uint32_t PRT_UPDATEDATA2 = 2;
    // The command of the same name is 10, so a response cannot be paired with its request by
    // comparing numbers.
    static constexpr std::uint32_t PRT_LOGIN_ACCOUNT = 3;
    static constexpr std::uint32_t PRT_LOGIN_LOAD_MAP = 4;
    static constexpr std::uint32_t PRT_REQUIRE = 5;
    static constexpr std::uint32_t PRT_PASSINFO_C2C = 6;
    static constexpr std::uint32_t PRT_CHARLIST = 7;
    // The numbers jump from 7 to 33, and there are more gaps further on. A received type may
    // therefore have no name here, and cannot serve as a position in a list of the names.
    static constexpr std::uint32_t PRT_SELF = 33;
    static constexpr std::uint32_t PRT_PLAYER = 34;
    static constexpr std::uint32_t PRT_DESTROY = 35;
    static constexpr std::uint32_t PRT_NPC = 36;
    static constexpr std::uint32_t PRT_SOLDIER = 121;  // shares its number with PRT_FRIEND_ONLINE
    static constexpr std::uint32_t PRT_CHANGEMAP = 38;
    static constexpr std::uint32_t PRT_NOTE = 39;
    static constexpr std::uint32_t PRT_NOTE1 = 40;
    static constexpr std::uint32_t PRT_SELFITEMS = 52;
    static constexpr std::uint32_t PRT_UPDATEITEMS = 53;
    static constexpr std::uint32_t PRT_SELFQUESTS = 54;
    // Chat, tell and broadcast are 75 to 77 as responses and 48 to 50 as commands. The distance of
    // 27 is no general rule: PRT_LOGIN_ACCOUNT is lower than CMD_LOGIN_ACCOUNT.
    static constexpr std::uint32_t PRT_CHAT = 75;
    static constexpr std::uint32_t PRT_TELL = 76;
    static constexpr std::uint32_t PRT_BROADCAST = 77;
    static constexpr std::uint32_t PRT_GM_CMD_LIST = 82;
    static constexpr std::uint32_t PRT_RECV_ITEM = 85;
    static constexpr std::uint32_t PRT_GAME_NOTE = 86;
    // The requests that go with moving and casting are CMD_REQUEST_MOVE, 70, and CMD_REQUEST_CAST,
    // 71; PRT_CASTEND has no command of a like name.
    static constexpr std::uint32_t PRT_MOVE = 93;
    static constexpr std::uint32_t PRT_CAST = 94;
    static constexpr std::uint32_t PRT_CASTEND = 95;
    static constexpr std::uint32_t PRT_RECV_ITEMUID = 97;
    static constexpr std::uint32_t PRT_ACCEPT_QUEST = 98;
    static constexpr std::uint32_t PRT_FINISH_QUEST = 100;
    // From here to PRT_UPDATE_FRIENDS each number from 103 to 126 is in use, so a new type cannot
    // be slipped in between related ones without renumbering.
    static constexpr std::uint32_t PRT_RESTORE_CHAR = 103;
    static constexpr std::uint32_t PRT_MAGIC_STATES = 104;
    static constexpr std::uint32_t PRT_SKILL_SLOT = 105;
    static constexpr std::uint32_t PRT_SKILL_DAMAGE = 106;
    static constexpr std::uint32_t PRT_INSTANCE_RECORD = 107;
    static constexpr std::uint32_t PRT_INSTANCE_COMPLETE = 108;
    static constexpr std::uint32_t PRT_INSTANCE_SWEEP = 109;
    static constexpr std::uint32_t PRT_INSTANCE_EXTRADROP = 110;
    static constexpr std::uint32_t PRT_INSTANCE_PROGRESS = 111;
    static constexpr std::uint32_t PRT_DEBUG_SERVEROBJECT_POS = 112;
    static constexpr std::uint32_t PRT_COCQUEST_UPDATE = 113;
    static constexpr std::uint32_t PRT_COCQUEST_REFRESH = 114;
    static constexpr std::uint32_t PRT_TRANSPORT_QUESR_CURRENT = 115;
    static constexpr std::uint32_t PRT_FAILL_QUEST = 116;
    static constexpr std::uint32_t PRT_TRANSPORT_QUEST_RESULT = 117;
    static constexpr std::uint32_t PRT_TRANSPORT_QUEST_FINISH_COUNT = 118;
    static constexpr std::uint32_t PRT_SOLDIER_DATA = 119;
    static constexpr std::uint32_t PRT_ONE_SOLDIER_DATA = 120;
    static constexpr std::uint32_t PRT_FRIEND_ONLINE = 121;
    // The friend responses and commands do not run in step: invite, accept and remove are 122, 123
    // and 124 here, but 87, 88 and 90 as commands, where CMD_FRIEND_CANCEL takes 89.
    static constexpr std::uint32_t PRT_FRIEND_INVITE = 122;
    static constexpr std::uint32_t PRT_FRIEND_ACCEPT = 123;
    static constexpr std::uint32_t PRT_FRIEND_REMOVE = 124;
    static constexpr std::uint32_t PRT_FRIEND_LOGOUT = 125;
    static constexpr std::uint32_t PRT_UPDATE_FRIENDS = 126;

    // Keys of the entries of PRT_UPDATEDATA.
    static constexpr std::uint32_t PRO_DEF_BEGIN = 0;
    // Zero is a real key, equal to PRO_DEF_BEGIN, so it cannot stand for "no key": an entry whose
    // key is left at 0 reads as PRO_DEF_HP.
    static constexpr std::uint32_t PRO_DEF_HP = 0;
    // For HP, MP and fury the key of the maximum is the key of the value plus one: 0 and 1, 2 and
    // 3, 4 and 5. The pattern ends there, as 6 and 7 are strength and physique.
    static constexpr std::uint32_t PRO_DEF_MAX_HP = 1;
    static constexpr std::uint32_t PRO_DEF_MP = 2;
    static constexpr std::uint32_t PRO_DEF_MAX_MP = 3;
    static constexpr std::uint32_t PRO_DEF_FURY = 4;
    static constexpr std::uint32_t PRO_DEF_MAX_FURY = 5;
    static constexpr std::uint32_t PRO_DEF_STRENGTH = 6;
    static constexpr std::uint32_t PRO_DEF_PHYSIQUE = 7;
    static constexpr std::uint32_t PRO_DEF_AGILITY = 8;
    static constexpr std::uint32_t PRO_DEF_DOMINANCE = 9;
    static constexpr std::uint32_t PRO_DEF_DAMAGE = 10;
    static constexpr std::uint32_t PRO_DEF_SKILLDAMAGE = 11;
    static constexpr std::uint32_t PRO_DEF_DEFENCE = 12;
    static constexpr std::uint32_t PRO_DEF_SKILLDEFENCE = 13;
    static constexpr std::uint32_t PRO_DEF_CRITICALRATE = 14;
    static constexpr std::uint32_t PRO_DEF_CRITICALDMG = 15;
    static constexpr std::uint32_t PRO_DEF_PENETRATE = 16;
    static constexpr std::uint32_t PRO_DEF_TOUGHNESS = 17;
    static constexpr std::uint32_t PRO_DEF_HITRATE = 18;
    static constexpr std::uint32_t PRO_DEF_DODGERATE = 19;
    static constexpr std::uint32_t PRO_DEF_FLAG = 20;
    static constexpr std::uint32_t PRO_DEF_LEVEL = 21;
    static constexpr std::uint32_t PRO_DEF_PICTURE = 22;
    static constexpr std::uint32_t PRO_DEF_ALIGNMENT = 23;
    static constexpr std::uint32_t PRO_DEF_UPDATE_NET_TIME = 24;
    static constexpr std::uint32_t PRO_DEF_PAPER_DOLL_WEAPON = 25;
    static constexpr std::uint32_t PRO_DEF_PAPER_DOLL_BODY = 26;
    // Keys 27 to 29 have no name, so a loop from PRO_DEF_BEGIN upwards meets numbers that stand
    // for nothing in this table.
    static constexpr std::uint32_t PRO_DEF_DEL_MAIL = 30;
    static constexpr std::uint32_t PRO_DEF_MAGICSTATE = 31;
    // Lies apart from PRO_DEF_CRITICALRATE and PRO_DEF_CRITICALDMG, which are 14 and 15. A range
    // check over 6 to 19 takes in those two but misses this one.
    static constexpr std::uint32_t PRO_DEF_CRITICALDEF = 32;
    static constexpr std::uint32_t PRO_DEF_CLEAR_INSTANCE_RECORD = 33;
    static constexpr std::uint32_t PRO_DEF_CLEAR_INSTANCE_PROGRESS = 34;
    static constexpr std::uint32_t PRO_DEF_CLEAR_INSTANCE_DAYPASSTIMES = 35;
    static constexpr std::uint32_t PRO_DEF_CURRENT_STATE = 36;
    static constexpr std::uint32_t PRO_DEF_HP_POTION_CD_REMAIN_TIME = 37;
    static constexpr std::uint32_t PRO_DEF_MP_POTION_CD_REMAIN_TIME = 38;
    static constexpr std::uint32_t PRO_DEF_MP_POTION_USE_PERCENT = 39;
    static constexpr std::uint32_t PRO_DEF_TRANSPORT_QUEST_ID = 40;
    static constexpr std::uint32_t PRO_DEF_TRANSPORT_QUEST_QUALITY = 41;
    static constexpr std::uint32_t PRO_DEF_TRANSPORT_QUEST_PATH = 42;
    static constexpr std::uint32_t PRO_DEF_TRANSPORT_QUEST_HP = 43;
    static constexpr std::uint32_t PRO_DEF_TRANSPORT_QUEST_SPEEDUP = 44;
    static constexpr std::uint32_t PRO_DEF_TRANSPORT_QUEST_CLEAR_RESULT = 45;
    // This key is one of three numbers about the finish count, each in another table:
    // UD2_TYPE_TRANSPORT_QUEST_FINISH_COUNT is 11 and the response
    // PRT_TRANSPORT_QUEST_FINISH_COUNT is 118.
    static constexpr std::uint32_t PRO_DEF_TRANSPORT_QUEST_RESET_FINISH_COUNT = 46;

    // Keys of the entries of PRT_UPDATEDATA2.
    static constexpr std::uint32_t UD2_TYPE_BEGIN = 0;
    // The first named key after UD2_TYPE_BEGIN is 2; 1 and 3 to 5 have no name. From 6 to 11 the
    // keys run without a gap.
    static constexpr std::uint32_t UD2_TYPE_EXP = 2;
    static constexpr std::uint32_t UD2_TYPE_MAGICSTATETIME = 6;
    static constexpr std::uint32_t UD2_TYPE_SKILL_LEVEL = 7;
    static constexpr std::uint32_t UD2_TYPE_INSTANCE_RECORD_RANK = 8;
    static constexpr std::uint32_t UD2_TYPE_INSTANCE_RECORD_DAYPASSTIMES = 9;
    static constexpr std::uint32_t UD2_TYPE_INSTANCE_PROGRESS_COLLECT = 10;
    static constexpr std::uint32_t UD2_TYPE_TRANSPORT_QUEST_FINISH_COUNT = 11;

    // Commands: the first two bytes of a request.
    static constexpr std::uint32_t CMD_STRCMD = 2;
    static constexpr std::uint32_t CMD_LOGIN = 4;
    static constexpr std::uint32_t CMD_RELOGIN = 5;
    static constexpr std::uint32_t CMD_LOGIN_ACCOUNT = 10;
    static constexpr std::uint32_t CMD_VALIDLOGIN_GAMESVR_BY_EXTERNAL_ACCG = 11;
    static constexpr std::uint32_t CMD_PASSINFO_C2C = 12;
    static constexpr std::uint32_t CMD_SELECT_CHAR = 13;
    // The same number means different things in each direction: 34 is this command in a request
    // and PRT_PLAYER in a response. Code that handles both, such as a packet log, has to keep the
    // direction with the number.
    static constexpr std::uint32_t CMD_EQUIPITEM = 34;
    static constexpr std::uint32_t CMD_SELL = 35;
    static constexpr std::uint32_t CMD_CHAT = 48;
    static constexpr std::uint32_t CMD_TELL = 49;
    static constexpr std::uint32_t CMD_BROADCAST = 50;
    static constexpr std::uint32_t CMD_CREATE_PAYMENT = 52;
    static constexpr std::uint32_t CMD_SETTLED_PAYMENT = 55;
    // The number of a CMD_SIMP_ command does not tell what is asked for; that takes the CSIMP_CMD_
    // sub-command as well. The family is not contiguous either: 57 to 59, then 63.
    static constexpr std::uint32_t CMD_SIMP_CMD1 = 57;
    static constexpr std::uint32_t CMD_SIMP_CMD2 = 58;
    static constexpr std::uint32_t CMD_SIMP_CMD3 = 59;
    static constexpr std::uint32_t CMD_SIMP_STR_CMD1 = 63;
    static constexpr std::uint32_t CMD_CREATE_CHAR = 67;
    static constexpr std::uint32_t CMD_DELETE_CHAR = 68;
    static constexpr std::uint32_t CMD_MAIL_TAKE_REWARD_ALL = 69;
    static constexpr std::uint32_t CMD_REQUEST_MOVE = 70;
    static constexpr std::uint32_t CMD_REQUEST_CAST = 71;
    static constexpr std::uint32_t CMD_DECOMPOSE = 72;
    static constexpr std::uint32_t CMD_ACCEPT_QUEST = 73;
    static constexpr std::uint32_t CMD_CANCEL_QUEST = 74;
    static constexpr std::uint32_t CMD_RECEIVE_QUEST_REWARD = 75;
    static constexpr std::uint32_t CMD_RESTORE_CHAR = 76;
    static constexpr std::uint32_t CMD_REFINEITEM = 77;
    static constexpr std::uint32_t CMD_STARUPITEM = 78;
    static constexpr std::uint32_t CMD_SOCKETITEM = 79;
    static constexpr std::uint32_t CMD_JEWELLEVELUP = 80;
    // The list is not in numeric order here, as 84 stands before 81 to 83. Check a new number
    // against the whole table, not just against its neighbours.
    static constexpr std::uint32_t CMD_ITEM_COMBINE = 84;
    static constexpr std::uint32_t CMD_COC_FINISH_QUEST = 81;
    static constexpr std::uint32_t CMD_COC_REFRESH_QUEST = 82;
    // The 10 is part of the name; the number sent is 83.
    static constexpr std::uint32_t CMD_COC_DONE_QUEST_10 = 83;
    static constexpr std::uint32_t CMD_TRANSPORT_QUEST_ADD = 85;
    static constexpr std::uint32_t CMD_TRANSPORT_QUEST_ACTION = 86;
    static constexpr std::uint32_t CMD_FRIEND_INVITE = 87;
    static constexpr std::uint32_t CMD_FRIEND_ACCEPT = 88;
    static constexpr std::uint32_t CMD_FRIEND_CANCEL = 89;
    static constexpr std::uint32_t CMD_FRIEND_REMOVE = 90;

    // Pass keys of PRT_PASSINFO_C2C.
    static constexpr std::uint32_t C2C_PASS_NONE = 0;

    // Sub-commands of the CMD_SIMP_ commands.
    static constexpr std::uint32_t CSIMP_CMD_NONE = 0;
    // Sub-commands 1, 2 and 8 have no name, and 0 is kept for CSIMP_CMD_NONE. The numbers from 9
    // to 21 are all taken.
    static constexpr std::uint32_t CSIMP_CMD_GET_INSTANCE_DATA = 3;
    static constexpr std::uint32_t CSIMP_CMD_INSTANCE_EXTRA_DROP = 4;
    static constexpr std::uint32_t CSIMP_CMD_OPEN_INSTANCE = 5;
    static constexpr std::uint32_t CSIMP_CMD_EXIT_INSTANCE = 6;
    static constexpr std::uint32_t CSIMP_CMD_GET_INSTANCE_PROGRESS_REWARD = 7;
    static constexpr std::uint32_t CSIMP_CMD_REFRESHBAG = 9;
    static constexpr std::uint32_t CSIMP_CMD_INSTANCE_SWEEP = 10;
    static constexpr std::uint32_t CSIMP_CMD_REBORN = 11;
    static constexpr std::uint32_t CSIMP_CMD_SELECT_TARGET = 12;
    static constexpr std::uint32_t CSIMP_CMD_USE_HP_POTION = 13;
    static constexpr std::uint32_t CSIMP_CMD_SET_USE_MP_POTION_PERCENT = 14;
    static constexpr std::uint32_t CSIMP_CMD_USE_TELEPOINT = 15;
    static constexpr std::uint32_t CSIMP_CMD_USE_BORDER_TELEPORT = 16;
    static constexpr std::uint32_t CSIMP_CMD_SWITCH_MOUNT = 17;
    // Transport quest requests are spread over two tables: 18 to 21 are sub-commands, while
    // CMD_TRANSPORT_QUEST_ADD and CMD_TRANSPORT_QUEST_ACTION are commands of their own, 85 and 86.
    static constexpr std::uint32_t CSIMP_CMD_TRANSPORT_QUEST_CLIENT_INIT = 18;
    static constexpr std::uint32_t CSIMP_CMD_TRANSPORT_QUEST_CANCEL = 19;
    static constexpr std::uint32_t CSIMP_CMD_TRANSPORT_QUEST_CHECK_PATH = 20;
    static constexpr std::uint32_t CSIMP_CMD_TRANSPORT_QUEST_GET_REWARD = 21;
};

}  // namespace kavrix
