// Number and date texts must not change with the device's locale or time zone.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <locale>
#include <optional>
#include <string>

#include "game/core/invariant_culture_serializer.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/unix_time_stamp.hpp"
#include "game/core/utils.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// Writes "1.234,5" for numbers: a comma point and dot groups, as many European locales do.
class CommaPoint : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

/// Puts a foreign locale and a far time zone in force for its lifetime, and the old ones back after.
class ForeignDevice {
 public:
  ForeignDevice() : _old_locale(std::locale::global(std::locale(std::locale::classic(), new CommaPoint))) {
    if (const char* c_locale = std::setlocale(LC_ALL, nullptr)) _old_c_locale = c_locale;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
      if (std::setlocale(LC_ALL, name)) break;
    }
    if (const char* tz = std::getenv("TZ")) _old_tz = tz;
    ::setenv("TZ", "XYZ-9:30", 1);  // nine and a half hours east of UTC, in POSIX form
    ::tzset();
  }
  ~ForeignDevice() {
    std::locale::global(_old_locale);
    std::setlocale(LC_ALL, _old_c_locale.c_str());
    if (_old_tz) {
      ::setenv("TZ", _old_tz->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::locale _old_locale;
  std::string _old_c_locale = "C";
  std::optional<std::string> _old_tz;
};

class LocaleIndependenceTest : public EngineFixture {
 protected:
  LocaleIndependenceTest() {
    auto table = std::make_shared<Localization>(folder.Write("Localization.csv", "KEY,English,Chinese\nui_1,one,一\n"));
    LocalizationService::Current().SetTable(table);
  }

  /// Every text that numbers and dates turn into, in one list.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (std::string_view language : {"English", "Chinese"}) {
      LocalizationService::Current().Table()->SetLanguage(language);
      texts.push_back(Utils::GetNumberStr(1234567.0, 2));
      texts.push_back(Utils::GetNumberStr(123456.0, 1));
      texts.push_back(Utils::GetBattleNumberStr(1234.5f));
      texts.push_back(Utils::GetBattleNumberStr(123456789.0f));
    }
    texts.push_back(Utils::GetBigNumberStr(2.5e15));
    texts.push_back(Utils::ToString1(2.5f));
    texts.push_back(Utils::ToStringCount(1234.125f, 3));
    texts.push_back(Utils::GetFileSizeStr(1536));
    texts.push_back(Utils::SecondToTime(3725));
    texts.push_back(InvariantCultureSerializer::ToString(1.5f));
    texts.push_back(InvariantCultureSerializer::ToString(1234567, "N0"));
    texts.push_back(std::to_string(InvariantCultureSerializer::ParseFloat("1,234.5") == 1234.5f));
    texts.push_back(std::to_string(InvariantCultureSerializer::ParseInt(" 42 ")));
    texts.push_back(Utils::GetStringFromDateTime(UnixTimeStamp(0).ToLocalDateTime(8), false));
    texts.push_back(Utils::GetStringFromDateTime(UnixTimeStamp(1700000000).ToUtcDateTime(), false));
    texts.push_back(
        std::to_string(UnixTimeStamp::FromLocalDateTime(Utils::GetTimeFromString("2024-05-01 08:00:00"), 8)));
    return texts;
  }

  TempFolder folder;
};

TEST_F(LocaleIndependenceTest, NumberAndDateTextsAreTheSameUnderAnyLocaleAndTimeZone) {
  const std::vector<std::string> expected = {
      "1234.57K",
      "123.5K",
      "1.23K",
      "123.5M",  // English
      "123.45万",
      "12.3万",
      "1235",
      "1.23亿",  // Chinese
      "2.50AA",
      "2.5",
      "1234.125",
      "1.5KB",
      "01:02:05",
      "1.5",
      "1,234,567",
      "1",
      "42",
      "1970-01-01 08:00:00",
      "2023-11-14 22:13:20",
      "1714521600",
  };
  EXPECT_EQ(Texts(), expected);
  ForeignDevice device;
  EXPECT_EQ(Texts(), expected);
}

}  // namespace
}  // namespace brevink
