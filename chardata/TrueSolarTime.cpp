// SPDX-License-Identifier: MIT
#include "chardata/TrueSolarTime.h"

#include <cmath>
#include <numbers>

namespace chardata {

namespace {

constexpr double westmost = 73.0;
constexpr double eastmost = 135.5;
constexpr double secondsPerDegree = 240.0;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

std::chrono::seconds equationOfTime(BeijingTime moment)
{
    // Julian centuries from J2000.0 (2000-01-01 12:00 UT, 20:00 Beijing).
    const auto fromJ2000 = moment
        - BeijingTime(std::chrono::local_days(std::chrono::year(2000) / 1 / 1))
        - std::chrono::hours(20);
    const double t = std::chrono::duration<double, std::ratio<86400LL * 36525>>(fromJ2000).count();
    const double meanLongitude = radians(280.46646 + t * (36000.76983 + t * 0.0003032));
    const double meanAnomaly = radians(357.52911 + t * (35999.05029 - t * 0.0001537));
    const double eccentricity = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
    const double obliquity = radians(23.439291 - t * 0.0130042);
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double e = y * std::sin(2 * meanLongitude) - 2 * eccentricity * std::sin(meanAnomaly)
        + 4 * eccentricity * y * std::sin(meanAnomaly) * std::cos(2 * meanLongitude)
        - y * y / 2 * std::sin(4 * meanLongitude)
        - 1.25 * eccentricity * eccentricity * std::sin(2 * meanAnomaly);
    return std::chrono::seconds(std::lround(e * 180.0 / std::numbers::pi * secondsPerDegree));
}

std::chrono::seconds trueSolarTimeOffset(double longitude, BeijingTime moment)
{
    const auto fromMeridian =
        std::chrono::seconds(std::lround((longitude - 120.0) * secondsPerDegree));
    return fromMeridian + equationOfTime(moment);
}

Checked<double> checkedLongitude(double longitude)
{
    if (!std::isfinite(longitude) || longitude < westmost || longitude > eastmost)
        return CalendarError { "经度不在中国境内：应为东经73°至135°" };
    return longitude;
}

} // namespace chardata
