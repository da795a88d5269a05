// Every text the student can read, in one place: captions, messages and readings.
#pragma once

#include <cmath>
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

// The keys, as F1 lists them; and what the mouse's buttons do, which nothing else on the
// screen tells.
inline constexpr std::string_view kKeysTitle = "键盘操作";
inline constexpr std::string_view kKeys =
    "Tab、Shift+Tab：在各部件之间移动\n"
    "Enter 或空格：单击所选部件\n"
    "←、→：在望远镜、螺钉a、b、仰角调节螺钉和狭缝旋钮上按下左键、右键\n"
    "移到读数窗口即看读数，再按 Enter 记入实验记录\n"
    "F1：本说明　Ctrl+Q：退出\n"
    "\n"
    "鼠标右键使望远镜和螺钉向另一个方向转动。";

// The parts the keyboard reaches, as a screen reader names them.
inline constexpr std::string_view kLampSwitchName = "汞灯开关";
inline constexpr std::string_view kSlitKnobName = "狭缝宽度旋钮";
inline constexpr std::string_view kPrismInTrayName = "托盘中的三棱镜";
inline constexpr std::string_view kGratingInTrayName = "托盘中的光栅";
inline constexpr std::string_view kStageName = "载物台";
inline constexpr std::string_view kScrewAName = "螺钉a";
inline constexpr std::string_view kScrewBName = "螺钉b";
inline constexpr std::string_view kTelescopeName = "望远镜";
inline constexpr std::string_view kUpperVernierName = "上游标读数窗口";
inline constexpr std::string_view kLowerVernierName = "下游标读数窗口";
inline constexpr std::string_view kSaveReportName = "保存实验报告";
inline constexpr std::string_view kPrintReportName = "打印实验报告";
inline constexpr std::string_view kClearNotebookName = "清空实验记录";
inline constexpr std::string_view kTitleName = "开始";

// What a screen reader says a part does, and its state.
inline constexpr std::string_view kLampSwitchHint = "打开或关上汞灯";
inline constexpr std::string_view kSaveReportHint = "把实验报告存为 PDF，或把读数存为 CSV（Ctrl+S）";
inline constexpr std::string_view kPrintReportHint = "打印实验报告（Ctrl+P）";
inline constexpr std::string_view kLampIsOn = "汞灯已打开";
inline constexpr std::string_view kLampIsOff = "汞灯已关上";
inline constexpr std::string_view kSlitKnobHint = "左键加宽狭缝，右键使狭缝变窄";
inline constexpr std::string_view kTrayHint = "放上载物台";
inline constexpr std::string_view kStageHint = "取下载物台上的元件";
inline constexpr std::string_view kNothingOnStage = "载物台上没有元件";
inline constexpr std::string_view kLevellingHint = "左键、右键使两面的十字像上下相对移动";
inline constexpr std::string_view kTelescopeHint = "左键、右键向两个方向转动望远镜";
inline constexpr std::string_view kElevationHint = "左键、右键使十字像上下移动";
inline constexpr std::string_view kImagesLevel = "两面的十字像等高";
inline std::string slitWidthText(int width) {
  return std::string("狭缝宽度 ") += std::to_string(width);
}
inline std::string positionText(int position) {
  return std::string("望远镜位置 ") += std::to_string(position);
}
// How far apart two heights stand, in clicks of a screw.
inline std::string imagesApartText(int clicks) {
  return (std::string("两面的十字像相差 ") += std::to_string(clicks)) += " 格";
}
inline std::string fromUpperCrossingText(int clicks) {
  return (std::string("十字像距上方交点 ") += std::to_string(clicks)) += " 格";
}

// What the field of view shows, as a screen reader says it.
inline constexpr std::string_view kFieldName = "望远镜视场";
inline constexpr std::string_view kCrossOnUpperCrossing = "十字像在分划板上方交点";
inline constexpr std::string_view kCrossOffUpperCrossing = "十字像不在分划板上方交点";
inline constexpr std::string_view kNoLinesInField = "视场中没有谱线";
// How a screen reader's sentences join: a list of colours, its clauses, a state and the
// readings after it.
inline constexpr std::string_view kListSeparator = "、";
inline constexpr std::string_view kClauseSeparator = "；";
inline constexpr std::string_view kStateSeparator = "，";
inline constexpr std::string_view kSlitImageInField = "视场中有狭缝的白色像";
inline std::string lineOnHairText(std::string_view colour) {
  return std::string(colour) += "线在竖直叉丝上";
}
inline std::string linesInFieldText(std::string_view colours) {
  return (std::string("视场中有") += colours) += "线";
}

// A vernier reading as the windows' captions show it: "28°44′".
inline std::string angleText(int degrees, int minutes) {
  return std::to_string(degrees) + "°" + std::to_string(minutes) + "′";
}

// The magnified vernier windows' names, and the figures on their scales.
inline constexpr std::string_view kUpperVernier = "上游标";
inline constexpr std::string_view kLowerVernier = "下游标";
inline std::string scaleFigure(int figure) { return std::to_string(figure); }

// The lab notebook: its title, its clear button, the line it shows while empty, and the
// headings of what is written in it.
inline constexpr std::string_view kNotebook = "实验记录";
inline constexpr std::string_view kClearNotebook = "清空";
inline constexpr std::string_view kSaveReport = "保存";
inline constexpr std::string_view kPrintReport = "打印";
inline constexpr std::string_view kNotebookEmpty = "单击读数窗口，记下两个窗口的读数";
inline constexpr std::string_view kReadingsInOrder = "读数：上游标  下游标";
inline constexpr std::string_view kPrism = "三棱镜";
inline constexpr std::string_view kFirstFace = "第一面";
inline constexpr std::string_view kSecondFace = "第二面";
inline constexpr std::string_view kGrating = "光栅";
inline constexpr std::string_view kLeftOfBeam = "左侧";
inline constexpr std::string_view kRightOfBeam = "右侧";
inline constexpr std::string_view kDiffractionAngle = "衍射角θ";
inline constexpr std::string_view kYellow = "黄";
inline constexpr std::string_view kGreen = "绿";
inline constexpr std::string_view kViolet = "紫";

// A worked-out angle, from minutes of arc: "12°46.5′", the tenth of a minute shown only
// where it is not nought.
inline std::string workedAngleText(double minutes) {
  const long tenths = std::lround(minutes * 10);
  std::string text = std::to_string(tenths / 600);
  text += "°";
  text += std::to_string(tenths % 600 / 10);
  if (tenths % 10 != 0) (text += ".") += std::to_string(tenths % 10);
  return text += "′";
}

// The digits of a number, rounded to a given count of decimals, with a full stop before the
// decimals whatever the C library's locale says. Infinite is ∞; not a number is —.
std::string fixedDigits(double magnitude, int decimals);

// A number to a given count of decimals; a negative one takes a true minus, and with
// `withSign` a positive one a plus.
inline std::string decimalText(double value, int decimals, bool withSign = false) {
  const std::string digits = fixedDigits(std::fabs(value), decimals);
  const bool nought = digits.find_first_not_of("0.") == std::string::npos;
  std::string text = value < 0 && !nought ? "−" : withSign ? "+" : "";
  return text += digits;
}

// The prism's apex angle by autocollimation, from phi, the telescope's turn between the
// faces' normals.
inline std::string apexText(double phi, double apex) {
  std::string text = "φ = ";
  text += workedAngleText(phi);
  text += "，顶角 A = 180° − φ = ";
  return text += workedAngleText(apex);
}

// The grating's spacing from the green line, in micrometres and in lines a millimetre.
inline std::string spacingText(double nanometres) {
  std::string text = "光栅常数 d = λ绿 / sin θ = ";
  text += decimalText(nanometres / 1000, 3);
  text += " µm，即 ";
  text += decimalText(1e6 / nanometres, 1);
  return text += " 条/mm";
}

// A wavelength worked out from the spacing, beside the accepted one.
inline std::string wavelengthText(std::string_view colour, double measured, double accepted,
                                  double differencePercent) {
  std::string text = "λ";
  text += colour;
  text += " = d sin θ = ";
  text += decimalText(measured, 1);
  text += " nm，公认 ";
  text += decimalText(accepted, 1);
  text += " nm，偏差 ";
  text += decimalText(differencePercent, 2, true);
  return text += "%";
}

// A yellow line goes by its accepted wavelength, so that the two stand apart: "黄 577.0".
inline std::string yellowName(double accepted) {
  return (std::string(kYellow) += " ") += decimalText(accepted, 1);
}

// Before the notebook is cleared, the student is asked; the answers are the clear button's
// caption and this.
inline constexpr std::string_view kClearQuestion = "清空实验记录中的全部读数吗？清空后无法恢复。";
inline constexpr std::string_view kCancel = "取消";

// The lab report: one page with the readings, the results worked out from them, and a
// line for the student's name.
inline constexpr std::string_view kReportTitle = "分光计的调节和使用 实验报告";
inline constexpr std::string_view kReportMade = "记录时间";
inline constexpr std::string_view kReportProgram = "程序";
inline constexpr std::string_view kReportReadings = "一、读数";
inline constexpr std::string_view kReportResults = "二、结果";
inline constexpr std::string_view kReportWavelengths = "三、波长与公认值";
inline constexpr std::string_view kReportNothing = "（尚无读数）";
inline constexpr std::string_view kConfiguration = "测量位置";
inline constexpr std::string_view kTelescopeAt = "望远镜位置";
inline constexpr std::string_view kSpectralLine = "谱线";
inline constexpr std::string_view kMeasured = "测量值 λ = d sin θ";
inline constexpr std::string_view kAccepted = "公认值";
inline constexpr std::string_view kDeviation = "偏差";
inline constexpr std::string_view kSignature = "姓名 ____________________    班级 ____________________";
// Each diffraction angle with how it follows from the windows' turns.
inline std::string diffractionText(std::string_view line, double theta) {
  std::string text = "衍射角 θ";
  text += line;
  text += " = (Δ上游标 + Δ下游标) / 4 = ";
  return text += workedAngleText(theta);
}
// The CSV of the readings: its columns.
inline constexpr std::string_view kCsvColumns[] = {"元件", "测量位置", "望远镜位置", "谱线",
                                                   "上游标 度", "上游标 分", "下游标 度",
                                                   "下游标 分"};
// The report's file, named for the day: "分光计实验记录-2026-12-13.pdf".
inline constexpr std::string_view kReportFilePrefix = "分光计实验记录-";
inline constexpr std::string_view kPdfFiles = "PDF 实验报告 (*.pdf)";
inline constexpr std::string_view kCsvFiles = "CSV 读数表 (*.csv)";
inline constexpr std::string_view kSaveTitle = "保存实验记录";
inline constexpr std::string_view kSaveFailed = "无法保存实验记录";
inline constexpr std::string_view kPrintFailed = "无法打印实验记录";
inline constexpr std::string_view kSaveAsPdfHint =
    "读数表已下载为 CSV 文件。PDF 实验报告：单击“打印”，在打印对话框中选择“另存为 PDF”。";

}  // namespace scene::text
