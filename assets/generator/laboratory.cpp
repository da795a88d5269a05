// The title window's photograph: a bright teaching laboratory, two long benches running
// away from the camera, students on stools at spectrometers, daylight from tall windows
// on the left. The room is modelled in metres and projected through a pinhole camera, so
// that every bench, stool and instrument sits in one perspective; a few photographic
// touches (glow round the lights, a slight softness, grain, darker corners) come last.
// Only the top left 605 x 443 pixels are ever seen: the camera is aimed there.
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "art.h"
#include "scene/texts.h"

namespace artgen {

namespace {

// ---- The camera ----------------------------------------------------------------------

constexpr double kFocal = 430;                 // pixels
constexpr QPointF kCentre(300, 190);           // where the view axis meets the picture
constexpr double kEye = 1.6;                   // metres above the floor

// A point of the room: x to the right, y up from the floor, z away from the camera.
struct P3 {
  double x, y, z;
};

QPointF project(P3 p) {
  return {kCentre.x() + kFocal * p.x / p.z, kCentre.y() - kFocal * (p.y - kEye) / p.z};
}
double pixelsPerMetre(double z) { return kFocal / z; }

QPolygonF face(std::initializer_list<P3> corners) {
  QPolygonF polygon;
  for (const P3& c : corners) polygon << project(c);
  return polygon;
}

// ---- The room ------------------------------------------------------------------------

constexpr double kLeftWall = -4.2, kRightWall = 4.4, kCeiling = 3.3, kBackWall = 19;
constexpr double kNear = 0.6;  // nothing nearer the camera is drawn

struct Bench {
  double left, right;  // x of its long sides
  double aisleSide;    // x where its students sit
  int facing;          // -1: the students face left, towards the bench
};
constexpr double kBenchTop = 0.86, kBenchFrom = 2.2, kBenchTo = 15.5, kStation = 1.45;
constexpr std::array<Bench, 2> kBenches{{{-2.7, -1.75, -1.3, -1}, {0.95, 1.9, 0.5, +1}}};

void fill(QPainter& p, const QPolygonF& polygon, const QBrush& brush) {
  p.setPen(Qt::NoPen);
  p.setBrush(brush);
  p.drawPolygon(polygon);
}

QLinearGradient vertical(const QPolygonF& polygon, QColor top, QColor bottom) {
  const QRectF box = polygon.boundingRect();
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

void drawShell(QPainter& p) {
  const double L = kLeftWall, R = kRightWall, C = kCeiling, B = kBackWall;
  // Ceiling, pale and evenly lit; floor, grey vinyl brightening towards the windows.
  fill(p, face({{L, C, kNear}, {R, C, kNear}, {R, C, B}, {L, C, B}}),
       vertical(face({{L, C, kNear}, {L, C, B}}), QColor(206, 208, 206), QColor(228, 228, 224)));
  const QPolygonF floor = face({{L, 0, kNear}, {R, 0, kNear}, {R, 0, B}, {L, 0, B}});
  QLinearGradient vinyl(project({0, 0, B}), project({0, 0, 1.2}));
  vinyl.setColorAt(0, QColor(190, 190, 184));
  vinyl.setColorAt(1, QColor(146, 148, 146));
  fill(p, floor, vinyl);
  // Tile seams, faint.
  p.setPen(QPen(QColor(150, 152, 150, 90), 1));
  for (double x = L; x <= R; x += 0.6) p.drawLine(project({x, 0, 1.0}), project({x, 0, B}));
  for (double z = 1.2; z < B; z += 0.6)
    p.drawLine(project({L, 0, z}), project({R, 0, z}));

  // The right wall: painted, a dado of cabinets and a notice board.
  const QPolygonF right = face({{R, 0, kNear}, {R, C, kNear}, {R, C, B}, {R, 0, B}});
  QLinearGradient rightPaint(project({R, 1.5, 1.0}), project({R, 1.5, B}));
  rightPaint.setColorAt(0, QColor(200, 202, 198));
  rightPaint.setColorAt(1, QColor(224, 224, 218));
  fill(p, right, rightPaint);
  for (double z = 3; z < B - 1; z += 1.2) {
    fill(p, face({{R, 0.05, z}, {R, 0.9, z}, {R, 0.9, z + 1.15}, {R, 0.05, z + 1.15}}),
         QColor(188, 190, 186));
    p.setPen(QPen(QColor(150, 152, 148), 1));
    p.drawLine(project({R, 0.5, z + 1.0}), project({R, 0.6, z + 1.0}));
  }
  fill(p, face({{R, 1.3, 6}, {R, 2.3, 6}, {R, 2.3, 10}, {R, 1.3, 10}}), QColor(150, 118, 84));
  for (int i = 0; i < 6; ++i) {
    const double z = 6.3 + i * 0.6, y = 1.45 + (i % 2) * 0.35;
    fill(p, face({{R, y, z}, {R, y + 0.4, z}, {R, y + 0.4, z + 0.42}, {R, y, z + 0.42}}),
         i % 3 == 0 ? QColor(246, 244, 236) : QColor(232, 236, 244));
  }

  // The back wall with a blackboard and a door.
  const QPolygonF back = face({{L, 0, B}, {L, C, B}, {R, C, B}, {R, 0, B}});
  fill(p, back, QColor(226, 226, 218));
  fill(p, face({{-2.2, 0.95, B}, {-2.2, 2.25, B}, {1.8, 2.25, B}, {1.8, 0.95, B}}),
       QColor(46, 74, 62));
  p.setPen(QPen(QColor(220, 226, 220, 160), 0.8));
  for (int i = 0; i < 3; ++i)
    p.drawLine(project({-1.8, 2.0 - i * 0.3, B}), project({0.2 - i * 0.4, 2.0 - i * 0.3, B}));
  fill(p, face({{2.6, 0, B}, {2.6, 2.1, B}, {3.5, 2.1, B}, {3.5, 0, B}}), QColor(176, 140, 98));

  // The left wall and its windows: bright sky, white frames, the light they let in.
  fill(p, face({{L, 0, kNear}, {L, C, kNear}, {L, C, B}, {L, 0, B}}), QColor(204, 206, 202));
  for (double z = 1.4; z < B - 1; z += 2.6) {
    const QPolygonF pane = face({{L, 0.95, z}, {L, 2.85, z}, {L, 2.85, z + 1.9}, {L, 0.95, z + 1.9}});
    QLinearGradient sky(project({L, 2.85, z}), project({L, 0.95, z}));
    sky.setColorAt(0, QColor(200, 226, 250));
    sky.setColorAt(0.75, QColor(244, 250, 255));
    sky.setColorAt(1, QColor(236, 242, 236));  // far trees and lawns, washed out
    fill(p, pane, sky);
    p.setPen(QPen(QColor(250, 250, 248), std::max(1.0, 0.07 * pixelsPerMetre(z))));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(pane);
    p.drawLine(project({L, 0.95, z + 0.95}), project({L, 2.85, z + 0.95}));
    p.drawLine(project({L, 1.9, z}), project({L, 1.9, z + 1.9}));
    // The window's light lies across the floor, slanting away from the wall.
    const QPolygonF patch =
        face({{L, 0, z + 0.4}, {L + 2.4, 0, z + 1.0}, {L + 2.4, 0, z + 2.6}, {L, 0, z + 2.3}});
    fill(p, patch, QColor(255, 252, 240, 46));
  }

  // Recessed light panels in three rows.
  for (double z = 2.0; z < B - 0.5; z += 2.4)
    for (const double x : {-2.3, 0.0, 2.3}) {
      const QPolygonF panel =
          face({{x - 0.3, C, z}, {x + 0.3, C, z}, {x + 0.3, C, z + 1.2}, {x - 0.3, C, z + 1.2}});
      fill(p, panel, QColor(255, 255, 252));
      p.setPen(QPen(QColor(190, 192, 190), 1));
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(panel);
    }
}

// ---- The benches and what stands on them ---------------------------------------------

void drawBenchBody(QPainter& p, const Bench& b) {
  const double T = kBenchTop, F = kBenchFrom, E = kBenchTo;
  const double aisle = b.facing < 0 ? b.right : b.left;
  const double wall = b.facing < 0 ? b.left : b.right;
  // The cabinet on the wall side; knee space under the top on the aisle side.
  const double cabinet = wall + (aisle - wall) * 0.45;
  // The floor under the worktop lies in its shadow.
  fill(p, face({{wall, 0, F}, {aisle + 0.15 * (aisle - wall), 0, F}, {aisle, 0, E}, {wall, 0, E}}),
       QColor(60, 62, 66, 50));
  fill(p, face({{cabinet, 0, F}, {cabinet, T, F}, {cabinet, T, E}, {cabinet, 0, E}}),
       vertical(face({{cabinet, T, F}, {cabinet, 0, F}}), QColor(214, 214, 208),
                QColor(184, 184, 178)));
  p.setPen(QPen(QColor(150, 150, 144), 1));
  for (double z = F + 0.75; z < E; z += 0.75)
    p.drawLine(project({cabinet, 0.08, z}), project({cabinet, T - 0.08, z}));
  fill(p, face({{aisle, 0, F}, {aisle, T - 0.05, F}, {aisle, T - 0.05, E}, {aisle, 0, E}}),
       QColor(120, 122, 124, 60));  // shade under the top
  // Legs at the aisle edge.
  for (double z = F + 0.05; z < E; z += 2.9) {
    p.setPen(QPen(QColor(96, 98, 104), std::max(1.0, 0.05 * pixelsPerMetre(z))));
    p.drawLine(project({aisle, 0, z}), project({aisle, T - 0.04, z}));
  }
  // The near end and the top: a pale grey worktop with a darker edge band.
  fill(p, face({{b.left, 0, F}, {b.left, T, F}, {b.right, T, F}, {b.right, 0, F}}),
       QColor(196, 196, 190));
  fill(p, face({{b.left, T, F}, {b.right, T, F}, {b.right, T, E}, {b.left, T, E}}),
       vertical(face({{b.left, T, E}, {b.left, T, F}}), QColor(226, 226, 220),
                QColor(206, 206, 200)));
  fill(p, face({{aisle, T, F}, {aisle, T - 0.05, F}, {aisle, T - 0.05, E}, {aisle, T, E}}),
       QColor(90, 92, 96));
  fill(p, face({{b.left, T, F}, {b.left, T - 0.05, F}, {b.right, T - 0.05, F}, {b.right, T, F}}),
       QColor(90, 92, 96));
}

// A small spectrometer on the worktop at `base`: a dark tripod foot, the table, the
// collimator towards the wall with its lamp box, the telescope swung towards the student.
void drawSpectrometer(QPainter& p, P3 base, int facing, double swing) {
  const double s = pixelsPerMetre(base.z);
  const QPointF foot = project(base);
  QRadialGradient shadow(foot, 0.16 * s);
  shadow.setColorAt(0, QColor(0, 0, 0, 70));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(foot, 0.2 * s, 0.07 * s);
  const P3 table{base.x, base.y + 0.16, base.z};
  p.setPen(QPen(QColor(30, 32, 36), std::max(1.0, 0.035 * s)));
  p.drawLine(foot, project(table));
  // Tubes: black, a pale line along their top where the ceiling lights catch them.
  auto tube = [&](P3 a, P3 b, double width) {
    p.setPen(QPen(QColor(28, 30, 34), std::max(1.2, width * s), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(project(a), project(b));
    p.setPen(QPen(QColor(150, 156, 166, 150), std::max(0.5, width * s * 0.25)));
    p.drawLine(project(a) - QPointF(0, width * s * 0.22), project(b) - QPointF(0, width * s * 0.22));
  };
  const double wallward = -facing;
  tube({base.x + wallward * 0.05, table.y + 0.03, base.z},
       {base.x + wallward * 0.3, table.y + 0.03, base.z + 0.02}, 0.06);
  // The lamp box beyond the collimator's slit.
  const QPolygonF box = face({{base.x + wallward * 0.38, base.y, base.z - 0.06},
                              {base.x + wallward * 0.38, base.y + 0.28, base.z - 0.06},
                              {base.x + wallward * 0.52, base.y + 0.28, base.z - 0.06},
                              {base.x + wallward * 0.52, base.y, base.z - 0.06}});
  fill(p, box, vertical(box, QColor(90, 100, 104), QColor(52, 58, 62)));
  // The table: a silver disc seen from above at a slant.
  const QPointF top = project(table);
  QLinearGradient silver(top - QPointF(0.1 * s, 0), top + QPointF(0.1 * s, 0));
  silver.setColorAt(0, QColor(230, 232, 234));
  silver.setColorAt(1, QColor(140, 144, 150));
  p.setPen(QPen(QColor(60, 62, 66), 0.6));
  p.setBrush(silver);
  p.drawEllipse(top, 0.11 * s, 0.11 * s * std::clamp((kEye - table.y) / base.z * 1.6, 0.15, 0.6));
  tube({base.x + facing * 0.04, table.y + 0.04, base.z},
       {base.x + facing * 0.26, table.y + 0.05, base.z + swing}, 0.065);
}

struct Student {
  QColor shirt, trousers, hair, skin;
  bool labCoat;
  double lean;  // how far the head bends to the eyepiece, metres
};

// A student on a stool, seen from the side and a little behind, reaching to the eyepiece.
// Drawn in metres around the stool's foot, scaled by the distance.
void drawStudent(QPainter& p, P3 stool, int facing, const Student& who) {
  const double s = pixelsPerMetre(stool.z);
  const QPointF at = project(stool);
  auto pt = [&](double forward, double up) { return at + QPointF(facing * forward * s, -up * s); };
  const double pen = std::max(0.6, 0.012 * s);

  // A soft shadow on the floor.
  QRadialGradient shadow(at, 0.35 * s);
  shadow.setColorAt(0, QColor(0, 0, 0, 60));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(at, 0.4 * s, 0.09 * s);

  // The stool: a steel post and a round seat.
  p.setPen(QPen(QColor(110, 112, 118), std::max(1.0, 0.03 * s)));
  p.drawLine(pt(0, 0), pt(0, 0.58));
  p.drawLine(pt(-0.16, 0), pt(0.16, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(44, 46, 52));
  p.drawRoundedRect(QRectF(pt(-0.17, 0.64), pt(0.17, 0.58)).normalized(), 0.02 * s, 0.02 * s);

  // Legs: thigh forward to the knee under the worktop, shin down to the floor.
  const QColor trousers = who.trousers;
  p.setPen(QPen(trousers, 0.13 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath legs(pt(-0.02, 0.66));
  legs.lineTo(pt(0.42, 0.6));
  legs.lineTo(pt(0.44, 0.08));
  p.drawPath(legs);
  p.setPen(QPen(QColor(30, 30, 34), 0.08 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(pt(0.44, 0.03), pt(0.56, 0.03));  // shoes

  // The back and shoulders, bent forward to the telescope.
  const QColor cloth = who.labCoat ? QColor(244, 245, 246) : who.shirt;
  QPainterPath torso(pt(-0.12, 0.62));
  torso.cubicTo(pt(-0.2, 0.95), pt(-0.12, 1.25), pt(0.08 + who.lean * 0.5, 1.36));
  torso.lineTo(pt(0.24 + who.lean * 0.5, 1.28));
  torso.cubicTo(pt(0.22, 1.05), pt(0.18, 0.8), pt(0.16, 0.62));
  torso.closeSubpath();
  // The window light comes from the left of the picture.
  QLinearGradient light(pt(-0.2, 1.0), pt(0.25, 1.0));
  light.setColorAt(facing < 0 ? 1 : 0, cloth.darker(135));
  light.setColorAt(facing < 0 ? 0 : 1, cloth.lighter(108));
  p.setPen(QPen(cloth.darker(170), pen));
  p.setBrush(light);
  p.drawPath(torso);
  if (who.labCoat) {  // the coat hangs open over a coloured shirt at the front
    p.setPen(Qt::NoPen);
    p.setBrush(who.shirt);
    p.drawPolygon(QPolygonF{pt(0.17, 0.66), pt(0.22, 1.2), pt(0.25 + who.lean * 0.4, 1.27)});
  }

  // The arm reaches to the eyepiece on the bench.
  p.setPen(QPen(cloth.darker(112), 0.085 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath arm(pt(0.08 + who.lean * 0.4, 1.26));
  arm.lineTo(pt(0.2, 1.0));
  arm.lineTo(pt(0.4, 1.0));
  p.drawPath(arm);
  p.setPen(Qt::NoPen);
  p.setBrush(who.skin);
  p.drawEllipse(pt(0.44, 1.0), 0.05 * s, 0.04 * s);

  // The head bent to the eyepiece: neck, head, hair covering most of what we see.
  const QPointF head = pt(0.26 + who.lean, 1.45 - who.lean * 0.4);
  p.setPen(QPen(who.skin.darker(115), 0.07 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(pt(0.16 + who.lean * 0.5, 1.3), head);
  // Seen from behind: hair over most of the head, the cheek and ear at its front edge.
  QRadialGradient skin(head + QPointF(-facing * 0.03 * s, -0.03 * s), 0.13 * s);
  skin.setColorAt(0, who.skin.lighter(108));
  skin.setColorAt(1, who.skin.darker(118));
  p.setPen(Qt::NoPen);
  p.setBrush(skin);
  p.drawEllipse(head, 0.1 * s, 0.12 * s);
  QRadialGradient hair(head + QPointF(-facing * 0.04 * s, -0.07 * s), 0.15 * s);
  hair.setColorAt(0, who.hair.lighter(190));
  hair.setColorAt(0.5, who.hair.lighter(120));
  hair.setColorAt(1, who.hair);
  p.setBrush(hair);
  p.drawEllipse(QRectF(head - QPointF((0.105 + facing * 0.03) * s, 0.13 * s),
                       QSizeF(0.18 * s, 0.2 * s)));
  p.setBrush(who.skin.darker(108));
  p.drawEllipse(head + QPointF(facing * 0.035 * s, 0.015 * s), 0.022 * s, 0.03 * s);  // ear
}

Student someone(Random& random) {
  static const std::array<QColor, 8> shirts{
      QColor(56, 96, 170), QColor(200, 60, 60),  QColor(70, 140, 100), QColor(230, 180, 70),
      QColor(120, 86, 150), QColor(70, 70, 80),   QColor(230, 232, 236), QColor(180, 120, 150)};
  static const std::array<QColor, 3> trousers{QColor(40, 48, 70), QColor(30, 30, 34),
                                              QColor(96, 100, 110)};
  static const std::array<QColor, 4> skins{QColor(236, 200, 168), QColor(226, 186, 152),
                                           QColor(214, 172, 136), QColor(240, 208, 180)};
  Student who;
  who.shirt = shirts[static_cast<size_t>(random.below(int(shirts.size())))];
  who.trousers = trousers[static_cast<size_t>(random.below(int(trousers.size())))];
  who.skin = skins[static_cast<size_t>(random.below(int(skins.size())))];
  who.hair = random.below(5) == 0 ? QColor(72, 48, 32) : QColor(22, 20, 20);
  who.labCoat = random.below(5) < 2;
  who.lean = random.range(0.0, 0.12);
  return who;
}

// Everything that stands in the room, drawn from the back to the front.
void drawPeopleAndInstruments(QPainter& p) {
  struct Item {
    double z;
    int bench;
    bool person;
    double swing;
    Student who;
  };
  Random random(0x1AB5);
  std::vector<Item> items;
  for (int b = 0; b < int(kBenches.size()); ++b)
    for (double z = kBenchFrom + 0.9; z < kBenchTo - 0.5; z += kStation) {
      items.push_back({z, b, false, random.range(-0.12, 0.12), {}});
      // Most stations are taken; a few students have stepped away.
      if (random.below(7) != 0) items.push_back({z - 0.02, b, true, 0, someone(random)});
    }
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.z > b.z; });
  for (const Item& item : items) {
    const Bench& bench = kBenches[static_cast<size_t>(item.bench)];
    const double middle = (bench.left + bench.right) / 2;
    if (item.person)
      drawStudent(p, {bench.aisleSide, 0, item.z}, bench.facing, item.who);
    else
      drawSpectrometer(p, {middle - bench.facing * 0.1, kBenchTop, item.z}, bench.facing,
                       item.swing);
  }
}

// ---- The photograph's finish ---------------------------------------------------------

// A box blur of one channel set, three passes, for the glow round bright things.
QImage blurred(const QImage& source, int radius) {
  QImage image = source.convertToFormat(QImage::Format_RGB32);
  const int w = image.width(), h = image.height();
  std::vector<int> sum(static_cast<size_t>(std::max(w, h)) + 1);
  for (int pass = 0; pass < 3; ++pass)
    for (int vertical = 0; vertical < 2; ++vertical) {
      const int lines = vertical ? w : h, length = vertical ? h : w;
      for (int l = 0; l < lines; ++l) {
        auto px = [&](int i) -> QRgb& {
          return reinterpret_cast<QRgb*>(image.scanLine(vertical ? i : l))[vertical ? l : i];
        };
        std::vector<QRgb> line(static_cast<size_t>(length));
        for (int i = 0; i < length; ++i) line[static_cast<size_t>(i)] = px(i);
        for (int i = 0; i < length; ++i) {
          int r = 0, g = 0, b = 0;
          for (int k = -radius; k <= radius; ++k) {
            const QRgb c = line[static_cast<size_t>(std::clamp(i + k, 0, length - 1))];
            r += qRed(c), g += qGreen(c), b += qBlue(c);
          }
          const int n = 2 * radius + 1;
          px(i) = qRgb(r / n, g / n, b / n);
        }
      }
    }
  return image;
}

// The title window shows only the picture's top left corner. Beyond it (and a margin) the
// room goes soft: nobody sees it, and a soft picture costs a fraction of the bytes.
void veilUnseen(QImage& image) {
  const forms::WindowLayout& title = scene::titleWindow();
  const double s = scaleOf(image);
  constexpr int kMargin = 12;
  const int seenW = int((title.designWidth / forms::kTwipsPerPixel + kMargin) * s);
  const int seenH = int((title.designHeight / forms::kTwipsPerPixel + kMargin) * s);
  const int w = image.width(), h = image.height();
  const QImage soft = blurred(image.scaled(w / 8, h / 8, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation), 2)
                          .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(image.format());
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const QImage unscaled = soft;  // drawn pixel for pixel, whatever the picture's scale
  p.scale(1 / s, 1 / s);
  p.drawImage(QRect(seenW, 0, w - seenW, h), unscaled, QRect(seenW, 0, w - seenW, h));
  p.drawImage(QRect(0, seenH, seenW, h - seenH), unscaled, QRect(0, seenH, seenW, h - seenH));
}

void finish(QImage& image) {
  const int w = image.width(), h = image.height();
  const double s = scaleOf(image);  // blurs and the vignette are measured at actual size
  const int radius = static_cast<int>(std::lround(s));
  // Bright things glow: the windows and the light panels bleed into their surroundings.
  QImage bright = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(bright.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int l = qGray(line[x]);
      line[x] = l > 246 ? line[x] : qRgb(0, 0, 0);
    }
  }
  const QImage glow = blurred(bright.scaled(w / 4, h / 4), 3 * radius)
                         .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // A lens is never quite sharp: a light softening.
  const QImage soft = blurred(image, radius);
  Random grain(0x6A1);
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const QRgb* g = reinterpret_cast<const QRgb*>(glow.constScanLine(y));
    const QRgb* sf = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      // Darker corners, measured in the part of the picture that is seen.
      const double dx = (x / s - 302.0) / 420, dy = (y / s - 221.0) / 360;
      const double vignette = 1 - 0.26 * std::min(1.0, dx * dx + dy * dy);
      const double noise = grain.range(-4, 4);
      auto channel = [&](int sharp, int softened, int glowing) {
        const double v = (0.5 * sharp + 0.5 * softened + 0.22 * glowing) * vignette + noise;
        return std::clamp(static_cast<int>(v), 0, 255);
      };
      line[x] = qRgb(channel(qRed(line[x]), qRed(sf[x]), qRed(g[x])),
                     channel(qGreen(line[x]), qGreen(sf[x]), qGreen(g[x])),
                     channel(qBlue(line[x]), qBlue(sf[x]), qBlue(g[x])));
    }
  }
}

// The room without any invitation, at the laboratory picture's size and a scale: drawn once,
// since every language's invitation lies on it.
const QImage& room(double scale) {
  static std::map<double, QImage> drawn;
  auto it = drawn.find(scale);
  if (it != drawn.end()) return it->second;
  const scene::Picture& laboratory = scene::picture("laboratory");
  QImage image(int(laboratory.width * scale), int(laboratory.height * scale),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    prepare(p);
    drawShell(p);
    for (const Bench& b : kBenches) drawBenchBody(p, b);
    drawPeopleAndInstruments(p);
  }
  finish(image);
  veilUnseen(image);
  return drawn.emplace(scale, std::move(image)).first->second;
}

// Where the title window shows the banner: the image showing the program's own banner,
// whatever else the window holds.
forms::Rect bannerInTitle() {
  for (const forms::ControlRow& c : scene::titleWindow().controls)
    if (c.kind == forms::Kind::Image && c.picture == kTitleLettering[0].banner) return c.rect;
  throw std::logic_error("the title window shows no banner");
}

}  // namespace

void drawInvitation(QImage& image, const Fonts& fonts, const TitleLettering& lettering) {
  // The room where the picture lies, pixel for pixel.
  const double s = scaleOf(image);
  const QPointF at(double(lettering.left) / forms::kTwipsPerPixel,
                   double(lettering.top) / forms::kTwipsPerPixel);
  image = room(s).copy(QRect((at * s).toPoint(), image.size()));
  image.setDevicePixelRatio(s);

  // Under the banner, in the part the title window shows, an invitation lettered like the
  // banner on a pale plate: a press anywhere opens the bench.
  QPainter p(&image);
  prepare(p);
  p.translate(-at);
  const forms::Rect banner = bannerInTitle();
  const double middle = (banner.left + banner.width / 2.0) / forms::kTwipsPerPixel;
  const QRectF plate(middle - lettering.plateWidth / 2, 384, lettering.plateWidth, 38);
  softShadow(p, [&] { QPainterPath path; path.addRoundedRect(plate, 9, 9); return path; }(),
             shadowOffset(3), 2.5, 0.3);
  p.setPen(QPen(QColor(255, 255, 255), 1));
  p.setBrush(QColor(255, 255, 255, 215));
  p.drawRoundedRect(plate, 9, 9);
  letter(p, plate, scene::text::texts(lettering.language).clickToStart, fonts);
}

}  // namespace artgen
