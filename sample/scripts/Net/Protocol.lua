-- The numbers of the messages that the game uses. Their fields are listed in docs/network.md.

Protocol = {
    VERSION = 1,

    CMD_STRCMD = 2,
    CMD_LOGIN_ACCOUNT = 10,
    CMD_SELECT_CHAR = 13,
    CMD_CHAT = 48,
    CMD_CREATE_CHAR = 67,
    CMD_REQUEST_MOVE = 70,

    PRT_LOGIN_ACCOUNT = 3,
    PRT_CHARLIST = 7,
    PRT_SELF = 33,
    PRT_NOTE = 39,
    PRT_CHAT = 75,
    PRT_BROADCAST = 77,
    PRT_GM_CMD_LIST = 82,
    PRT_GAME_NOTE = 86,
    PRT_MOVE = 93,
}
