// Names and numbers that the social services fix, and the name under which the player chats.
#pragma once

#include <optional>
#include <string>

#include "engine/base/per_run.h"

namespace kavrix {

// For FacebookPlatform::LogEvent.
struct FBAppEventsConstants {
    static constexpr const char* EVENT_NAME_ACTIVATED_APP = "fb_mobile_activate_app";
    static constexpr const char* EVENT_NAME_DEACTIVATED_APP = "fb_mobile_deactivate_app";
    static constexpr const char* EVENT_NAME_SESSION_INTERRUPTIONS = "fb_mobile_app_interruptions";
    static constexpr const char* EVENT_NAME_TIME_BETWEEN_SESSIONS = "fb_mobile_time_between_sessions";
    static constexpr const char* EVENT_NAME_COMPLETED_REGISTRATION = "fb_mobile_complete_registration";
    static constexpr const char* EVENT_NAME_VIEWED_CONTENT = "fb_mobile_content_view";
    static constexpr const char* EVENT_NAME_SEARCHED = "fb_mobile_search";
    static constexpr const char* EVENT_NAME_RATED = "fb_mobile_rate";
    static constexpr const char* EVENT_NAME_COMPLETED_TUTORIAL = "fb_mobile_tutorial_completion";
    static constexpr const char* EVENT_NAME_ADDED_TO_CART = "fb_mobile_add_to_cart";
    static constexpr const char* EVENT_NAME_ADDED_TO_WISHLIST = "fb_mobile_add_to_wishlist";
    static constexpr const char* EVENT_NAME_INITIATED_CHECKOUT = "fb_mobile_initiated_checkout";
    static constexpr const char* EVENT_NAME_ADDED_PAYMENT_INFO = "fb_mobile_add_payment_info";
    static constexpr const char* EVENT_NAME_ACHIEVED_LEVEL = "fb_mobile_level_achieved";
    static constexpr const char* EVENT_NAME_UNLOCKED_ACHIEVEMENT = "fb_mobile_achievement_unlocked";
    static constexpr const char* EVENT_NAME_SPENT_CREDITS = "fb_mobile_spent_credits";

    static constexpr const char* EVENT_PARAM_CURRENCY = "fb_currency";
    static constexpr const char* EVENT_PARAM_REGISTRATION_METHOD = "fb_registration_method";
    static constexpr const char* EVENT_PARAM_CONTENT_TYPE = "fb_content_type";
    static constexpr const char* EVENT_PARAM_CONTENT_ID = "fb_content_id";
    static constexpr const char* EVENT_PARAM_SEARCH_STRING = "fb_search_string";
    static constexpr const char* EVENT_PARAM_SUCCESS = "fb_success";
    static constexpr const char* EVENT_PARAM_MAX_RATING_VALUE = "fb_max_rating_value";
    static constexpr const char* EVENT_PARAM_PAYMENT_INFO_AVAILABLE = "fb_payment_info_available";
    static constexpr const char* EVENT_PARAM_NUM_ITEMS = "fb_num_items";
    static constexpr const char* EVENT_PARAM_LEVEL = "fb_level";
    static constexpr const char* EVENT_PARAM_DESCRIPTION = "fb_description";
    static constexpr const char* EVENT_PARAM_SOURCE_APPLICATION = "fb_mobile_launch_source";
    static constexpr const char* EVENT_PARAM_VALUE_YES = "1";
    static constexpr const char* EVENT_PARAM_VALUE_NO = "0";
};

enum class SNS { test_one = -126, tester = 0, Facebook, Yahoo, Google, Gamebase, Gammer, Twitter, Plurk, Msn };

class ChatSystem {
public:
    static const std::optional<std::string>& PlayerName() { return PerRun<ChatSystem>()._playerName; }
    static void SetPlayerName(std::optional<std::string> name) { PerRun<ChatSystem>()._playerName = std::move(name); }

private:
    std::optional<std::string> _playerName;
};

}  // namespace kavrix
