/*
 * Stores the conversion data that the attribution SDK delivers and answers from it where the
 * player came from. Data that arrives may also be announced to the scripts, once for each time
 * that was asked for. The remaining callbacks just add a line to the optional label.
 */
#include "platform/services/apps_flyer_tracker_callbacks.h"

#include "app/process/base_proc_lua.h"
#include "engine/base/engine_log.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Serves both as the mark of a missing media source and as the prefix put before the agency.
constexpr const char* kNoMediaSource = "N_";

}  // namespace

// Empty text means that there is no usable answer: no data, no status, or the status "Error". With
// "Non-organic", a media source "abc" gives "abc"; without one, the agency "xyz" gives "N_xyz",
// and with neither the result is "N_NA". Any other status is returned as it stands.
std::string AppsFlyerTrackerCallbacks::GetADSource() const {
    if (!_conversionData) return {};
    const auto status = _conversionData->FindText("af_status");
    if (!status) EngineLog::Error("The conversion data has no member \"af_status\"");
    if (!status || status == "Error") return {};
    if (status != "Non-organic") return *status;
    const std::string media = GetMediaSource();
    return media == kNoMediaSource ? media + GetAgency() : media;
}

std::string AppsFlyerTrackerCallbacks::GetMediaSource() const { return MemberOr("media_source", kNoMediaSource); }

std::string AppsFlyerTrackerCallbacks::GetAgency() const { return MemberOr("agency", "NA"); }

std::string AppsFlyerTrackerCallbacks::MemberOr(std::string_view member, std::string fallback) const {
    const auto text = _conversionData ? _conversionData->FindText(member) : std::nullopt;
    // The text "null" counts as missing, like a member that is not there, so callers get the
    // fallback for both.
    return text && text != "null" ? *text : fallback;
}

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
    printCallback("conversion data = " + conversionData);
    // An empty delivery leaves the earlier data and the pending announcement as they were.
    if (conversionData.empty()) return;
    _conversionData = JsonData::TryParse(conversionData);
    // Only a JSON object is kept, so the getters can look up members without checking the kind of
    // value first.
    if (_conversionData && !_conversionData->IsObject()) _conversionData.reset();

    // Without an instance the flag stays set, so the announcement is put off until a later
    // delivery.
    if (!_isReceiveResend || !BaseProcLua::Instance()) return;
    BaseProcLua::AppsFlyerADSourceChecking();
    _isReceiveResend = false;
}

void AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError(const std::string& error) {
    printCallback("conversion data error = " + error);
}

void AppsFlyerTrackerCallbacks::didFinishValidateReceipt(const std::string& validateResult) {
    printCallback("didFinishValidateReceipt  = " + validateResult);
}

void AppsFlyerTrackerCallbacks::didFinishValidateReceiptWithError(const std::string& error) {
    printCallback("idFinishValidateReceiptWithError error = " + error);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& validateResult) {
    printCallback("onAppOpenAttribution  = " + validateResult);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
    printCallback("onAppOpenAttributionFailure error = " + error);
}

void AppsFlyerTrackerCallbacks::onInAppBillingSuccess() { printCallback("onInAppBillingSuccess succcess"); }

void AppsFlyerTrackerCallbacks::onInAppBillingFailure(const std::string& error) {
    printCallback("onInAppBillingFailure error = " + error);
}

void AppsFlyerTrackerCallbacks::Start() { EngineLog::Info("AppsFlyerTrackerCallbacks on Start"); }

void AppsFlyerTrackerCallbacks::printCallback(const std::string& what) {
    // The label keeps its earlier lines; without a label nothing is shown.
    if (callbacks) callbacks->SetText(callbacks->text() + "AppsFlyerTrackerCallbacks:: got " + what + "\n");
}

void AppsFlyerTrackerCallbacks::Describe(Type<AppsFlyerTrackerCallbacks>& type) {
    using Self = AppsFlyerTrackerCallbacks;
    // The SDK finds its callbacks by these texts, so a changed text breaks the delivery even
    // though the code still compiles.
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("callbacks", &Self::callbacks, Stored)
        .Method("didReceiveConversionData", &Self::didReceiveConversionData, Native)
        .Method("didReceiveConversionDataWithError", &Self::didReceiveConversionDataWithError, Native)
        .Method("didFinishValidateReceipt", &Self::didFinishValidateReceipt, Native)
        .Method("didFinishValidateReceiptWithError", &Self::didFinishValidateReceiptWithError, Native)
        .Method("onAppOpenAttribution", &Self::onAppOpenAttribution, Native)
        .Method("onAppOpenAttributionFailure", &Self::onAppOpenAttributionFailure, Native)
        .Method("onInAppBillingSuccess", &Self::onInAppBillingSuccess, Native)
        .Method("onInAppBillingFailure", &Self::onInAppBillingFailure, Native);
}

}  // namespace kavrix
