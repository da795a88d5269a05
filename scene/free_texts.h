// The texts of free measurement, beside the standard bench's in scene/texts.h.
#pragma once

#include <string>
#include <string_view>

#include "scene/texts.h"

namespace scene::text {

// The two-way switch between the ways of working.
inline constexpr std::string_view kStandardMode = "标准";
inline constexpr std::string_view kFreeMode = "自由测量";
// Switching with something on the stage or in the notebook asks first, under the title of
// the bench's other hints (kHint).
inline constexpr std::string_view kSwitchModeQuestion =
    "切换后实验台回到初始状态，载物台上的元件将取下。继续吗？";
inline constexpr std::string_view kYes = "是";
inline constexpr std::string_view kNo = "否";

// The bench number, as the bench and the notebook show it.
inline std::string benchNumberText(std::string_view digits) {
  std::string text = "实验台号 ";
  return text += digits;
}

// Free measurement's notebook.
inline constexpr std::string_view kFreeNotebookEmpty =
    "转动望远镜使像对准竖直叉丝，单击读数窗口记下读数";
inline constexpr std::string_view kNothingOnHair = "叉丝上无像";
inline constexpr std::string_view kWhiteImage = "零级白光";
inline constexpr std::string_view kFaceNames[] = {"第一面", "第二面"};
// A mercury line by its colour and wavelength, in an order: "绿 546.07 nm +1级".
inline constexpr std::string_view kLineColours[] = {"紫", "紫", "蓝", "青", "绿", "黄", "黄"};
inline constexpr std::string_view kOrder = "级";
inline std::string lineText(int line, double wavelength, int order) {
  std::string text(kLineColours[line]);
  text += " ";
  text += decimalText(wavelength, 2);
  text += " nm ";
  text += decimalText(order, 0, order > 0);
  return text += kOrder;
}
inline constexpr std::string_view kApexFromFaces = "A = 180° − φ";
inline constexpr std::string_view kSpacingFromGreen = "d = mλ绿 / sin θ";

}  // namespace scene::text
