#include "platform/webplugin/url_builder.h"

#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/web/url.h"

namespace kavrix {
namespace {

struct Address {
    std::string url;
    int paramNum = 0;
};

void Append(std::string_view key, std::string_view encodedValue) {
    auto& address = PerRun<Address>();
    address.url += Format("{0}{1}={2}", address.paramNum++ == 0 ? '?' : '&', key, encodedValue);
}

}  // namespace

void URLBuilder::Init(std::string url) { PerRun<Address>() = {std::move(url)}; }

void URLBuilder::AddParam(std::string_view key, std::string_view value) {
    std::string encoded;
    for (const char c : value) encoded += Contains("&#+%", {&c, 1}) ? Format("%{0:X2}", int{c}) : std::string(1, c);
    Append(key, encoded);
}

void URLBuilder::AddParamEscape(std::string_view key, std::string_view value) { Append(key, EscapeForm(value)); }

std::string URLBuilder::URL() { return PerRun<Address>().url; }

std::string URLBuilder::escapeURL() { return NormalizeUri(URL()); }

std::string URLBuilder::escapeWWWURL() { return EscapeForm(URL()); }

}  // namespace kavrix
