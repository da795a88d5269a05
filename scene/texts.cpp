/*
 * Keeps the language shown now, maps a code or a locale's name to a language, and writes numbers
 * digit by digit, so the digits and the full stop never depend on the C library's locale.
 */
#include "scene/texts.h"

#include <cmath>

#include "scene/texts_en.h"
#include "scene/texts_zh.h"

namespace scene::text {

namespace {

// The decimal digits of a whole, non-negative, finite number, exactly.
std::string wholeDigits(double whole) {
  // Takes the last digit with fmod and drops it with floor(whole / 10), building the digits
  // backwards. The do–while writes one digit even for 0, so 0 gives "0", and 407 gives 7, 0, 4,
  // which reverse to "407".
  std::string reversed;
  do {
    reversed += static_cast<char>('0' + static_cast<int>(std::fmod(whole, 10)));
    whole = std::floor(whole / 10);
  } while (whole >= 1);
  return {reversed.rbegin(), reversed.rend()};
}

Language shown = Language::Chinese;

bool startsWithWord(std::string_view name, std::string_view word) {
  // The word must end the name or be followed by _, -, . or @: "zh_CN.UTF-8" and "C.UTF-8" match,
  // but "Chinese" does not match "C".
  return name.substr(0, word.size()) == word &&
         (name.size() == word.size() || std::string_view("_-.@").find(name[word.size()]) !=
                                            std::string_view::npos);
}

}  // namespace

const Texts& texts(Language language) {
  return language == Language::English ? kEnglish : kChinese;
}
const Texts& current() { return texts(shown); }
Language language() { return shown; }
void setLanguage(Language language) { shown = language; }

std::optional<Language> languageCalled(std::string_view code) {
  for (const Language language : kLanguages)
    if (texts(language).code == code) return language;
  return std::nullopt;
}

Language languageOfLocale(std::string_view name) {
  if (name.empty() || startsWithWord(name, "zh") || startsWithWord(name, "C") ||
      startsWithWord(name, "POSIX"))
    return Language::Chinese;
  return Language::English;
}

std::string fixedDigits(double magnitude, int decimals) {
  if (std::isnan(magnitude)) return "—";
  if (std::isinf(magnitude)) return "∞";
  // Zero or fewer decimals rounds half away from zero and writes no point, so 2.5 gives "3".
  if (decimals <= 0) return wholeDigits(std::round(magnitude));
  // Beyond 2^53 a double holds no fraction: its whole digits, then noughts.
  if (magnitude >= 0x1p53) return wholeDigits(magnitude) + "." + std::string(static_cast<std::size_t>(decimals), '0');
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Whole numbers of the last decimal, then the full stop set in by hand.
  const std::string digits = wholeDigits(std::round(magnitude * scale));
  const std::size_t places = static_cast<std::size_t>(decimals);
  const std::string padded =
      digits.size() > places ? digits : std::string(places + 1 - digits.size(), '0') + digits;
  return padded.substr(0, padded.size() - places) + "." + padded.substr(padded.size() - places);
}

}  // namespace scene::text
