// Receives the callbacks of the install-attribution SDK, by name, and tells from its conversion data which
// advertisement brought the player. It sits on a scene object that lasts for the run.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "platform/json_data.h"

namespace kavrix {

class Text;

class AppsFlyerTrackerCallbacks : public Behaviour {
public:
    static constexpr const char* kObjectName = "AppsFlyerTrackerCallbacks";

    bool ConversionDataIsReady() const { return _conversionData.has_value(); }
    // The advertising network; else "N_" and the agency; for an install that no advertisement led to, its status.
    std::string GetADSource() const;
    std::string GetMediaSource() const;
    std::string GetAgency() const;
    // While set, the next delivery of data is announced to the scripts.
    void SetIsReceiveResend(bool resend) { _isReceiveResend = resend; }

    void didReceiveConversionData(const std::string& conversionData);
    void didReceiveConversionDataWithError(const std::string& error);
    void didFinishValidateReceipt(const std::string& validateResult);
    void didFinishValidateReceiptWithError(const std::string& error);
    void onAppOpenAttribution(const std::string& validateResult);
    void onAppOpenAttributionFailure(const std::string& error);
    void onInAppBillingSuccess();
    void onInAppBillingFailure(const std::string& error);

    static void Describe(Type<AppsFlyerTrackerCallbacks>& type);

    // An optional label that shows a line for every callback.
    Handle<Text> callbacks;

protected:
    void Awake() override { DontDestroyOnLoad(gameObject()); }
    void Start() override;

private:
    void printCallback(const std::string& what);
    std::string MemberOr(std::string_view member, std::string fallback) const;

    std::optional<JsonData> _conversionData;
    bool _isReceiveResend = false;
};

}  // namespace kavrix
