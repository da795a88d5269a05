// What leaves the program: the report the save and print buttons (and Ctrl+S, Ctrl+P)
// hand the platform, the readings as CSV, and the notebook kept as JSON after each change
// and read back strictly.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "bench/report.h"
#include "bench_fixture.h"

namespace {

using optics::Element;
using optics::MercuryLine;
using testing_support::Bench;

using Rows = std::vector<std::vector<std::string>>;

// Runs the fixture's full recording, then one save click. The single saved report is checked field
// by field, along with the CSV offered beside it and a later print.
TEST(Report, TheWholeExperimentOnOnePage) {
  Bench b;
  b.openBench();
  ASSERT_TRUE(b.recordTheWholeExperiment());
  b.click(b.lab.saveButton);
  ASSERT_EQ(b.paperwork.saved.size(), 1u);
  const bench::Report& r = b.paperwork.saved[0];

  EXPECT_EQ(r.title, "分光计的调节和使用 实验报告");
  EXPECT_EQ(r.made, "记录时间 2026-12-13 09:30");
  // rfind from position 0 matches only at the start, so this checks a prefix and leaves the text
  // after it free.
  EXPECT_EQ(r.program.rfind("程序 spectrolab ", 0), 0u) << r.program;
  EXPECT_EQ(r.readings.columns,
            (std::vector<std::string>{"测量位置", "望远镜位置", "谱线", "上游标", "下游标"}));
  EXPECT_EQ(r.readings.rows, (Rows{
                                 {"三棱镜 第一面", "2", "", "324°13′", "144°21′"},
                                 {"三棱镜 第二面", "18", "", "84°8′", "264°22′"},
                                 {"光栅 左侧", "8", "绿", "54°21′", "234°15′"},
                                 {"光栅 右侧", "12", "绿", "28°44′", "208°46′"},
                                 {"光栅 左侧", "7", "黄 577.0", "55°2′", "234°50′"},
                                 {"光栅 右侧", "13", "黄 577.0", "27°58′", "208°2′"},
                                 {"光栅 左侧", "6", "黄 579.1", "55°8′", "235°8′"},
                                 {"光栅 右侧", "14", "黄 579.1", "28°5′", "207°55′"},
                             }));
  // The expected values follow from the readings. For the prism, 360° − (324°13′ − 84°8′) =
  // 119°55′ and 264°22′ − 144°21′ = 120°1′, which average to φ = 119°58′. For green, Δ upper
  // 25°37′ plus Δ lower 25°29′ is 3066′, and a quarter of it is 766.5′ = 12°46.5′. 1000 / 2.470 µm
  // gives the 404.9 lines per mm.
  EXPECT_EQ(r.results, (std::vector<std::string>{
                           "φ = 119°58′，顶角 A = 180° − φ = 60°2′",
                           "衍射角 θ绿 = (Δ上游标 + Δ下游标) / 4 = 12°46.5′",
                           "衍射角 θ黄 577.0 = (Δ上游标 + Δ下游标) / 4 = 13°28′",
                           "衍射角 θ黄 579.1 = (Δ上游标 + Δ下游标) / 4 = 13°34′",
                           "光栅常数 d = λ绿 / sin θ = 2.470 µm，即 404.9 条/mm",
                       }));
  // Only the two yellow lines get rows, since green served to find d; the deviation is printed
  // with an explicit sign, minus or plus.
  EXPECT_EQ(r.wavelengths.rows, (Rows{
                                    {"黄 577.0", "575.1 nm", "577.0 nm", "−0.32%"},
                                    {"黄 579.1", "579.3 nm", "579.1 nm", "+0.04%"},
                                }));
  EXPECT_NE(r.signature.find("姓名"), std::string::npos);
  EXPECT_NE(r.signature.find("班级"), std::string::npos);

  // The readings as a spreadsheet reads them, offered beside the report.
  ASSERT_EQ(b.paperwork.csv.size(), 1u);
  // The CSV opens with the UTF-8 byte order mark EF BB BF and ends every row with CRLF. Unlike the
  // report table, it splits the element from the side and each vernier into degree and minute
  // columns, and it leaves the line empty for prism rows.
  EXPECT_EQ(b.paperwork.csv[0],
            "\xEF\xBB\xBF"
            "元件,测量位置,望远镜位置,谱线,上游标 度,上游标 分,下游标 度,下游标 分\r\n"
            "三棱镜,第一面,2,,324,13,144,21\r\n"
            "三棱镜,第二面,18,,84,8,264,22\r\n"
            "光栅,左侧,8,绿,54,21,234,15\r\n"
            "光栅,右侧,12,绿,28,44,208,46\r\n"
            "光栅,左侧,7,黄 577.0,55,2,234,50\r\n"
            "光栅,右侧,13,黄 577.0,27,58,208,2\r\n"
            "光栅,左侧,6,黄 579.1,55,8,235,8\r\n"
            "光栅,右侧,14,黄 579.1,28,5,207,55\r\n");

  // The print button prints the same page.
  b.click(b.lab.printButton);
  // Printing adds a second report, whose readings and results must match the saved one.
  ASSERT_EQ(b.paperwork.printed.size(), 1u);
  EXPECT_EQ(b.paperwork.printed[0].readings.rows, r.readings.rows);
  EXPECT_EQ(b.paperwork.printed[0].results, r.results);
}

// The time is given as year, month, day, hour and minute, and each part is zero-padded, so 1, 5, 7
// and 4 become 01, 05, 07 and 04; the file name keeps only the date and appends the given
// extension.
TEST(Report, AnEmptyNotebookGivesAnEmptyTableAndSaysSo) {
  const bench::Report r = bench::makeReport({}, {2027, 1, 5, 7, 4});
  EXPECT_EQ(r.made, "记录时间 2027-01-05 07:04");
  EXPECT_TRUE(r.readings.rows.empty());
  EXPECT_EQ(r.results, std::vector<std::string>{"（尚无读数）"});
  EXPECT_TRUE(r.wavelengths.rows.empty());
  EXPECT_EQ(bench::reportFileName({2027, 1, 5, 7, 4}, "pdf"), "分光计实验记录-2027-01-05.pdf");
}

// keyDown's second argument is a modifier mask in which 2 alone means Ctrl, as the refusals for S
// alone (0) and Ctrl+Shift (3) show. It returns true only when a key was acted on.
TEST(Report, CtrlSAndCtrlPAreClicksOnTheButtons) {
  Bench b;
  EXPECT_FALSE(b.window.keyDown('S', 2)) << "the title window shows, not the bench";
  b.openBench();
  EXPECT_FALSE(b.window.keyDown('S', 0)) << "S alone";
  EXPECT_FALSE(b.window.keyDown('S', 3)) << "Ctrl+Shift+S";
  EXPECT_FALSE(b.window.keyDown('Q', 2));
  EXPECT_TRUE(b.paperwork.saved.empty());
  EXPECT_TRUE(b.window.keyDown('S', 2));
  EXPECT_EQ(b.paperwork.saved.size(), 1u);
  EXPECT_TRUE(b.paperwork.printed.empty());
  EXPECT_TRUE(b.window.keyDown('P', 2));
  EXPECT_EQ(b.paperwork.printed.size(), 1u);
  // A hidden button cannot be clicked, by the mouse or by its key.
  b.lab.saveButton.Visible = false;
  EXPECT_FALSE(b.window.keyDown('S', 2));
  EXPECT_EQ(b.paperwork.saved.size(), 1u);
}

// Recording keeps one JSON text per writing click, eight for the whole experiment. The last must
// equal a fresh notebookJson of the live notebook and read back into the same records, while the
// first holds a single record.
TEST(KeptNotebook, EveryChangeIsKeptAndComesBack) {
  Bench b;
  b.openBench();
  ASSERT_TRUE(b.recordTheWholeExperiment());
  // One keeping a click that wrote, the last one the whole notebook.
  ASSERT_EQ(b.paperwork.kept.size(), 8u);
  EXPECT_EQ(b.paperwork.kept.back(), bench::notebookJson(b.lab.notebook));
  const auto back = bench::readNotebookJson(b.paperwork.kept.back());
  ASSERT_TRUE(std::holds_alternative<optics::Notebook>(back)) << std::get<std::string>(back);
  EXPECT_EQ(std::get<optics::Notebook>(back).records(), b.lab.notebook.records());
  const auto first = bench::readNotebookJson(b.paperwork.kept.front());
  ASSERT_TRUE(std::holds_alternative<optics::Notebook>(first));
  EXPECT_EQ(std::get<optics::Notebook>(first).records().size(), 1u);

  // A no to the question keeps nothing new; a yes keeps the empty notebook.
  b.runtime.answer = false;
  b.click(b.lab.clearButton);
  EXPECT_EQ(b.paperwork.kept.size(), 8u);
  b.runtime.answer = true;
  b.click(b.lab.clearButton);
  ASSERT_EQ(b.paperwork.kept.size(), 9u);
  const auto cleared = bench::readNotebookJson(b.paperwork.kept.back());
  ASSERT_TRUE(std::holds_alternative<optics::Notebook>(cleared));
  EXPECT_TRUE(std::get<optics::Notebook>(cleared).empty());
  // An empty notebook asks nothing.
  b.click(b.lab.clearButton);
  // The only messages are the two questions from the earlier clear clicks; the third click, on the
  // empty notebook, added none.
  EXPECT_EQ(b.runtime.messages.size(), 2u);
}

TEST(KeptNotebook, ADamagedOrForeignFileIsRefused) {
  optics::Notebook full;
  full.record({2, Element::Prism, {{324, 13}, {144, 21}}, {}});
  full.record({12, Element::Grating, {{28, 44}, {208, 46}}, MercuryLine::Green546});
  const std::string good = bench::notebookJson(full);
  ASSERT_TRUE(std::holds_alternative<optics::Notebook>(bench::readNotebookJson(good)));
  // with wraps records in the accepted envelope. The prism record alone passes, so each case built
  // on it fails for its one change.
  const auto with = [](std::string_view record) {
    return R"({"format":"spectrolab-notebook","version":1,"records":[)" + std::string(record) +
           "]}";
  };
  const std::string prism = R"({"element":"prism","position":2,"upper":[324,13],"lower":[144,21]})";
  ASSERT_TRUE(std::holds_alternative<optics::Notebook>(bench::readNotebookJson(with(prism))));
  std::string nested(200, '[');
  struct Case {
    const char* situation;
    std::string text;
  };
  // The refusals cover the envelope (the format name exactly, the version exactly the integer 1,
  // records a list), each field's type and range (whole minutes below 60, degrees not negative,
  // positions where a reading is taken), a line allowed only with the grating, exact field sets, a
  // repeated configuration or key, depth, size past kNotebookFileLimit, numbers beyond any integer
  // and text after the end.
  const Case cases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"not JSON", "readings: 324 13"},
      {"another program's JSON", R"({"format":"something-else","version":1,"records":[]})"},
      {"no format at all", R"({"version":1,"records":[]})"},
      {"a later version", R"({"format":"spectrolab-notebook","version":2,"records":[]})"},
      {"version nought", R"({"format":"spectrolab-notebook","version":0,"records":[]})"},
      {"a version as text", R"({"format":"spectrolab-notebook","version":"1","records":[]})"},
      {"records not a list", R"({"format":"spectrolab-notebook","version":1,"records":{}})"},
      {"a position as text", with(R"({"element":"prism","position":"2","upper":[324,13],"lower":[144,21]})")},
      {"a fractional minute", with(R"({"element":"prism","position":2,"upper":[324,13.5],"lower":[144,21]})")},
      {"sixty minutes", with(R"({"element":"prism","position":2,"upper":[324,60],"lower":[144,21]})")},
      {"a negative degree", with(R"({"element":"prism","position":2,"upper":[-1,13],"lower":[144,21]})")},
      {"position 20", with(R"({"element":"grating","position":20,"upper":[28,44],"lower":[208,46]})")},
      {"where no reading is taken", with(R"({"element":"grating","position":10,"upper":[28,44],"lower":[208,46]})")},
      {"an unknown element", with(R"({"element":"mirror","position":2,"upper":[324,13],"lower":[144,21]})")},
      {"an unknown line", with(R"({"element":"grating","position":12,"line":"red","upper":[28,44],"lower":[208,46]})")},
      {"a line with the prism", with(R"({"element":"prism","position":2,"line":"green546","upper":[324,13],"lower":[144,21]})")},
      {"a reading missing", with(R"({"element":"prism","position":2,"upper":[324,13]})")},
      {"a field too many", with(R"({"element":"prism","position":2,"upper":[324,13],"lower":[144,21],"x":1})")},
      {"a configuration twice", with(prism + "," + prism)},
      {"a key twice", with(R"({"element":"prism","element":"prism","position":2,"upper":[324,13],"lower":[144,21]})")},
      {"nested for ever", nested},
      {"huge", good + std::string(bench::kNotebookFileLimit, ' ')},
      {"a number past any integer", with(R"({"element":"prism","position":99999999999999999999,"upper":[324,13],"lower":[144,21]})")},
      {"text after the end", good + "{}"},
  };
  // EXPECT keeps the loop going, so every text that is not refused gets reported, not only the
  // first.
  for (const Case& c : cases) {
    const auto read = bench::readNotebookJson(c.text);
    EXPECT_TRUE(std::holds_alternative<std::string>(read)) << c.situation;
  }
}

}  // namespace
