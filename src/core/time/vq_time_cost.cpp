#include "core/time/vq_time_cost.h"

#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace kavrix {

void VQTimeCost::Start(double sec) {
    *this = {};
    _time = sec;
}

double VQTimeCost::End() {
    _costTime = GetCostMilliseconds();
    _isEnd = true;
    return _costTime;
}

bool VQTimeCost::IsTimeUp() {
    if (GetLifeMilliseconds() <= 0) End();
    return _isEnd;
}

double VQTimeCost::GetCostMilliseconds() const { return _isEnd ? _costTime : SecondsSince(_startTime) * 1000; }

double VQTimeCost::GetLifeMilliseconds() const { return _time == 0 ? 0 : _time * 1000 - GetCostMilliseconds(); }

std::string VQTimeCost::GetTimeString(unsigned nType) const {
    const int left = TruncateToInt(GetLifeSeconds());
    if (const int days = left / 86400; days >= 1) return ToText(days);
    if (nType == 3) return ToText(left);
    return Format(nType == 2 ? "{0:D2}:{1:D2}" : "{0:D2}:{1:D2}:{2:D2}", left / 3600 % 24, left / 60 % 60, left % 60);
}

}  // namespace kavrix
