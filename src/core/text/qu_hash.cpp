#include "core/text/qu_hash.h"

#include "core/text/base64_kit.h"
#include "core/text/xxtea.h"
#include "core/vq_random.h"
#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

constexpr int kSaltBound = 32768;
// What the three numbers of a token add up to.
constexpr int kCheckSum = 100000;

std::int64_t NumberIn(std::string_view field) {
    const auto number = ParseInteger(field);
    if (!number) throw std::invalid_argument("A field of the token is not a number");
    return *number;
}

std::string Reject(std::string_view code) {
    EngineLog::Error(code);
    return {};
}

}  // namespace

std::string QuHash::encrypt(std::string_view s, std::string_view key) {
    const int a = VqRandom::Random::Randrange(0, kSaltBound);
    const int b = VqRandom::Random::Randrange(0, kSaltBound);
    const std::string payload = Base64Kit::encode(AsBytes(s));
    const std::string proof = Base64Kit::trimmed_encode(Xxtea::Encrypt(key, ToText(b)));
    return Base64Kit::trimmed_encode(AsBytes(Format("{0},{1},{2},{3},{4}", a, payload, b, proof, kCheckSum - a - b)));
}

std::string QuHash::decrypt(std::string_view s, std::string_view key) {
    const auto token = Base64Kit::trimmed_decode(s);
    if (!token) throw std::invalid_argument("The token is not Base64");
    const std::vector<std::string> fields = Split(AsText(*token), ',');
    if (fields.size() != 5) return Reject("NG1");

    const std::int64_t a = NumberIn(fields[0]), b = NumberIn(fields[2]), c = NumberIn(fields[4]);
    const auto proof = Base64Kit::trimmed_decode(fields[3]);
    if (!proof || Xxtea::Decrypt(*proof, ToText(b)) != key) return Reject("NG2");
    if (a + b + c != kCheckSum) return Reject("NG3");
    return std::string(AsText(Base64Kit::decode(fields[1])));
}

}  // namespace kavrix
