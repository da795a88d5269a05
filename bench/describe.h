// The bench in words, for a screen reader: what the field of view shows, from the same
// facts the optics decides it by, never from what is drawn.
#pragma once

#include <string>

namespace bench {

class LabBench;

// "十字像在分划板上方交点", "绿线在竖直叉丝上；视场中有绿、黄线", "视场中没有谱线".
std::string describeFieldOfView(const LabBench& bench);

}  // namespace bench
