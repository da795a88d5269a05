// Every text the student can read, in one place: captions, messages and readings.
#pragma once

#include <string>
#include <string_view>

namespace scene::text {

// The experiment's name, as the banner and a browser's tab show it.
inline constexpr std::string_view kExperimentName = "分光计的调节和使用";

// Title window and bench captions.
inline constexpr std::string_view kTitleCaption = "Form2";
inline constexpr std::string_view kBenchCaption = "Form1";

// The instruction text: five numbered steps, an empty line between two steps.
inline constexpr std::string_view kInstructions =
    "1.打开汞灯光源，放上三棱镜。\r\n"
    "\r\n"
    "2.调节螺钉a,b使“十”字像在分划板上等高。\r\n"
    "\r\n"
    "3.等高后可调节望远镜仰角调节螺钉，使“十”字像与分划板上的叉丝上方交点重合。\r\n"
    "\r\n"
    "4.用自准直法测顶角。转动望远镜，在左右两个读数窗口中分别读出望远镜在两个方位的角坐标。\r\n"
    "\r\n"
    "5.放上光栅，调节狭缝宽度是视场中能看到竖直狭缝的清晰像，且没有视差。\r\n";

// Lettered into the title picture below the banner.
inline constexpr std::string_view kClickToStart = "点击任意处开始";

// The lamp switch's caption names what a click will do.
inline constexpr std::string_view kLampOn = "打开汞灯";
inline constexpr std::string_view kLampOff = "关上汞灯";

inline constexpr std::string_view kScrewA = "a";
inline constexpr std::string_view kScrewB = "b";
inline constexpr std::string_view kScrewC = "c";
inline constexpr std::string_view kElevationScrew = "望远镜仰角调节螺钉";

// What the reading captions say until a vernier window is read.
inline constexpr std::string_view kUpperReadingAtStart = "90度12分";
inline constexpr std::string_view kLowerReadingAtStart = "210度10分";

// Message titles and prompts.
inline constexpr std::string_view kWarning = "警告";
inline constexpr std::string_view kHint = "提示";
inline constexpr std::string_view kPrismAlreadyOn = "三棱镜已经放上了";
inline constexpr std::string_view kGratingAlreadyOn = "光栅已经放上了";
inline constexpr std::string_view kPutAnElementOn = "请放上三棱镜或光栅";
inline constexpr std::string_view kLevelFirst = "先调节螺钉a,b使“十”字像在分划板上等高";
inline constexpr std::string_view kCheckThePrism = "请检查三棱镜是否已经放好";

// The message box's one button.
inline constexpr std::string_view kOk = "确定";
// Heading of the report of an unexpected error, before the program ends.
inline constexpr std::string_view kErrorTitle = "运行时错误";

// A vernier reading as the windows' captions show it: "28°44′".
inline std::string angleText(int degrees, int minutes) {
  return std::to_string(degrees) + "°" + std::to_string(minutes) + "′";
}

}  // namespace scene::text
