// The parts of the bench by what they are, each with its key in the bench's table: the one
// place in the code where a part's name meets its key (docs/glossary.md says what each
// part is). The bench binds its members through these, and the picture generator finds
// where a part lies on a picture.
#pragma once

#include <string_view>

namespace scene::part {

inline constexpr std::string_view instructions = "Label1";
inline constexpr std::string_view lampSwitch = "Label12";
inline constexpr std::string_view lampCaption = "Label2";
inline constexpr std::string_view glow = "gongd";
inline constexpr std::string_view lampTable = "Image3";
inline constexpr std::string_view slitKnob = "Label22";
inline constexpr std::string_view tray = "Image1";
inline constexpr std::string_view prismInTray = "Label6";
inline constexpr std::string_view gratingInTray = "Label8";
inline constexpr std::string_view prismCover = "Image5";
inline constexpr std::string_view gratingCover = "Image4";
inline constexpr std::string_view stagePlate = "Image2";
inline constexpr std::string_view stage = "xianshi";
inline constexpr std::string_view prismOnStage = "san";
inline constexpr std::string_view gratingOnStage = "guang";
inline constexpr std::string_view screwA = "Label13";
inline constexpr std::string_view screwB = "Label14";
inline constexpr std::string_view screwC = "Label15";
inline constexpr std::string_view letterA = "Label3";
inline constexpr std::string_view letterB = "Label4";
inline constexpr std::string_view letterC = "Label5";
inline constexpr std::string_view telescopeView = "wang";
inline constexpr std::string_view telescopeHandle = "tui";
inline constexpr std::string_view elevationScrew = "tiao";
inline constexpr std::string_view elevationCaption = "Label7";
inline constexpr std::string_view upperVernier = "label20";
inline constexpr std::string_view lowerVernier = "label21";
inline constexpr std::string_view upperReading = "Label16";
inline constexpr std::string_view lowerReading = "Label17";
inline constexpr std::string_view field = "Shape1";
inline constexpr std::string_view verticalHair = "Line3";
inline constexpr std::string_view crossVertical = "Line10";
inline constexpr std::string_view crossHorizontal = "Line11";
inline constexpr std::string_view spectrumLine = "color";
inline constexpr std::string_view clearButton = "qingkong";
// Free measurement's.
inline constexpr std::string_view modeSwitch = "moshi";
inline constexpr std::string_view fineScrew = "weitiao";
inline constexpr std::string_view telescopeArm = "zhuanbi";
inline constexpr std::string_view fieldOfView = "shiye";
inline constexpr std::string_view enlargedField = "fangda";
inline constexpr std::string_view saveButton = "baocun";
inline constexpr std::string_view printButton = "dayin";
// The switch between the languages, on the bench and on the title.
inline constexpr std::string_view languageSwitch = "yuyan";
// The title's lettered pictures: the banner, and the plate inviting a click to start.
inline constexpr std::string_view banner = "Image1";
inline constexpr std::string_view startPlate = "Image2";

}  // namespace scene::part
