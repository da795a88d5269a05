// The texts in Chinese, the program's own language.
#pragma once

#include "scene/texts.h"

namespace scene::text {

// Defines the Chinese set of the same texts, filling every field that the English set fills, so
// switching language swaps every caption, hint, message and report heading together. Its tag is
// "zh-CN" while its code is "zh". Chinese word order places some inserted values differently:
// lineOnHair has an empty first part, so the colour comes first. The subscript pair is empty, and
// order wraps the number in a space and "级". The enumeration separators differ from the clause and
// state separators, whereas the English set uses ", " for both list and state. The upperLens and
// lowerLens labels repeat the vernier names.
inline constexpr Texts kChinese{
    .languageName = "中文",
    .code = "zh",
    .tag = "zh-CN",

    .experimentName = "分光计的调节和使用",
    .instructions =
        "1.打开汞灯光源，放上三棱镜。\r\n"
        "\r\n"
        "2.调节螺钉a,b使“十”字像在分划板上等高。\r\n"
        "\r\n"
        "3.等高后可调节望远镜仰角调节螺钉，使“十”字像与分划板上的叉丝上方交点重合。\r\n"
        "\r\n"
        "4.用自准直法测顶角。转动望远镜，在左右两个读数窗口中分别读出望远镜在两个方位的角坐标。\r\n"
        "\r\n"
        "5.放上光栅，调节狭缝宽度使视场中能看到竖直狭缝的清晰像，且没有视差。\r\n",
    .clickToStart = "点击任意处开始",
    .lampOn = "打开汞灯",
    .lampOff = "关上汞灯",
    .elevationScrew = "望远镜仰角调节螺钉",
    .upperReadingAtStart = "90度12分",
    .lowerReadingAtStart = "210度10分",

    .warning = "警告",
    .hint = "提示",
    .prismAlreadyOn = "三棱镜已经放上了",
    .gratingAlreadyOn = "光栅已经放上了",
    .putAnElementOn = "请放上三棱镜或光栅",
    .levelFirst = "先调节螺钉a,b使“十”字像在分划板上等高",
    .checkThePrism = "请检查三棱镜是否已经放好",
    .ok = "确定",
    .errorTitle = "运行时错误",

    .keysTitle = "键盘操作",
    .keys = "Tab、Shift+Tab：在各部件之间移动\n"
            "Enter 或空格：单击所选部件\n"
            "←、→：在望远镜、螺钉a、b、仰角调节螺钉和狭缝旋钮上按下左键、右键\n"
            "移到读数窗口即看读数，再按 Enter 记入实验记录\n"
            "F1：本说明　Ctrl+Q：退出　Ctrl+L：中文 | EN\n"
            "\n"
            "鼠标右键使望远镜和螺钉向另一个方向转动。",

    .lampSwitchName = "汞灯开关",
    .slitKnobName = "狭缝宽度旋钮",
    .prismInTrayName = "托盘中的三棱镜",
    .gratingInTrayName = "托盘中的光栅",
    .stageName = "载物台",
    .screwAName = "螺钉a",
    .screwBName = "螺钉b",
    .telescopeName = "望远镜",
    .upperVernierName = "上游标读数窗口",
    .lowerVernierName = "下游标读数窗口",
    .saveReportName = "保存实验报告",
    .printReportName = "打印实验报告",
    .clearNotebookName = "清空实验记录",
    .titleName = "开始",
    .languageSwitchName = "语言：中文",
    .lampSwitchHint = "打开或关上汞灯",
    .saveReportHint = "把实验报告存为 PDF，或把读数存为 CSV（Ctrl+S）",
    .printReportHint = "打印实验报告（Ctrl+P）",
    .languageSwitchHint = "切换为英文（English，Ctrl+L）",
    .lampIsOn = "汞灯已打开",
    .lampIsOff = "汞灯已关上",
    .slitKnobHint = "左键加宽狭缝，右键使狭缝变窄",
    .trayHint = "放上载物台",
    .stageHint = "取下载物台上的元件",
    .nothingOnStage = "载物台上没有元件",
    .levellingHint = "左键、右键使两面的十字像上下相对移动",
    .telescopeHint = "左键、右键向两个方向转动望远镜",
    .elevationHint = "左键、右键使十字像上下移动",
    .imagesLevel = "两面的十字像等高",
    .slitWidth = {"狭缝宽度 ", ""},
    .position = {"望远镜位置 ", ""},
    .imagesApart = {"两面的十字像相差 ", " 格"},
    .fromUpperCrossing = {"十字像距上方交点 ", " 格"},

    .fieldName = "望远镜视场",
    .crossOnUpperCrossing = "十字像在分划板上方交点",
    .crossOffUpperCrossing = "十字像不在分划板上方交点",
    .noLinesInField = "视场中没有谱线",
    .listSeparator = "、",
    .clauseSeparator = "；",
    .stateSeparator = "，",
    .slitImageInField = "视场中有狭缝的白色像",
    .lineOnHair = {"", "线在竖直叉丝上"},
    .linesInField = {"视场中有", "线"},

    .upperVernier = "上游标",
    .lowerVernier = "下游标",
    .upperLens = "上游标",
    .lowerLens = "下游标",

    .notebook = "实验记录",
    .clearNotebook = "清空",
    .saveReport = "保存",
    .printReport = "打印",
    .notebookEmpty = "单击读数窗口，记下两个窗口的读数",
    .readingsInOrder = "读数：上游标  下游标",
    .prism = "三棱镜",
    .firstFace = "第一面",
    .secondFace = "第二面",
    .grating = "光栅",
    .leftOfBeam = "左侧",
    .rightOfBeam = "右侧",
    .diffractionAngle = "衍射角θ",
    .yellow = "黄",
    .green = "绿",
    .violet = "紫",
    .subscript = {"", ""},
    .apexAngle = "，顶角 A = 180° − φ = ",
    .spacing = "光栅常数 d = λ",
    .spacingPerMm = " µm，即 ",
    .linesPerMm = " 条/mm",
    .accepted = " nm，公认 ",
    .deviation = " nm，偏差 ",
    .diffraction = "衍射角 θ",

    .clearQuestion = "清空实验记录中的全部读数吗？清空后无法恢复。",
    .cancel = "取消",

    .reportTitle = "分光计的调节和使用 实验报告",
    .reportMade = "记录时间",
    .reportProgram = "程序",
    .reportReadings = "一、读数",
    .reportResults = "二、结果",
    .reportWavelengths = "三、波长与公认值",
    .reportNothing = "（尚无读数）",
    .configuration = "测量位置",
    .telescopeAt = "望远镜位置",
    .spectralLine = "谱线",
    .measured = "测量值 λ = d sin θ",
    .acceptedValue = "公认值",
    .deviationHeading = "偏差",
    .signature = "姓名 ____________________    班级 ____________________",
    .csvColumns = {"元件", "测量位置", "望远镜位置", "谱线", "上游标 度", "上游标 分",
                   "下游标 度", "下游标 分"},
    .reportFilePrefix = "分光计实验记录-",
    .pdfFiles = "PDF 实验报告 (*.pdf)",
    .csvFiles = "CSV 读数表 (*.csv)",
    .saveTitle = "保存实验记录",
    .saveFailed = "无法保存实验记录",
    .printFailed = "无法打印实验记录",
    .saveAsPdfHint =
        "读数表已下载为 CSV 文件。PDF 实验报告：单击“打印”，在打印对话框中选择“另存为 PDF”。",

    .standardMode = "标准",
    .freeMode = "自由测量",
    .switchModeQuestion = "切换后实验台回到初始状态，载物台上的元件将取下。继续吗？",
    .yes = "是",
    .no = "否",
    .benchNumber = "实验台号 ",
    .freeNotebookEmpty = "转动望远镜使像对准竖直叉丝，单击读数窗口记下读数",
    .nothingOnHair = "叉丝上无像",
    .whiteImage = "零级白光",
    .faceNames = {"第一面", "第二面"},
    .lineColours = {"紫", "紫", "蓝", "青", "绿", "黄", "黄"},
    .order = {" ", "级"},
    .apexFromFaces = "A = 180° − φ",
    .spacingFromGreen = "d = mλ绿 / sin θ",
};

}  // namespace scene::text
