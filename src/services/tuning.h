#pragma once
// Tuning of the services: advertising cadence, notifications, the performance test, the social
// link. One named constant per number, with its unit in the comment; the A/B groups are the
// table in ab_test.cpp.

namespace pp::tuning {}  // namespace pp::tuning
