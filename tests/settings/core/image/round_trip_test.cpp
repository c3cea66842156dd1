// Every two-way field of the converter tables survives settings -> image ->
// settings. The field list and each field's values come from the tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "codec_fixture.h"

namespace tarnel::testing {
namespace {

// Each row's values come one at a time through a write over the same random base image and a read
// back. One configuration cannot switch every row on, so the two name sets gather over all of them
// and are compared at the end.
TEST(ParamImageRoundTrip, EveryTwoWayFieldOfTheTables) {
  const std::vector<uint8_t> base = RandomImage(7);
  const ParamImageEnv env = DEnv();
  std::set<std::string> tested;
  std::set<std::string> twoWay;
  for (const CodecConfig& config : RoundTripConfigs()) {
    SCOPED_TRACE(config.name);
    SETTINGS start = FullyEnabledRecord();
    config.setUp(start);
    const auto written = TraceRows(start, kDirWrite, base);
    const auto read = TraceRows(start, kDirRead, base);
    const std::set<const Row*> readSet(read.begin(), read.end());
    for (size_t i = 0; i < written.size(); ++i) {
      const Row& row = *written[i];
      if (!row.field || row.access != Access::Both) continue;
      const std::vector<int32_t> values = RoundTripValues(row);
      if (values.empty()) continue;
      // Counted before the read check, so a field that is written but read in no configuration
      // still ends up in the missing list.
      twoWay.insert(row.name);
      if (!readSet.count(&row)) continue;
      // A later row that writes the same bits decides them; that row is
      // tested instead.
      std::vector<uint8_t> mine(base.size(), 0), later(base.size(), 0);
      AddRowFootprint(row, start, env, mine);
      // Footprints of the rows after this one are joined. A second entry for the same row is left
      // out, as it would overlap itself.
      for (size_t j = i + 1; j < written.size(); ++j)
        if (written[j] != &row) AddRowFootprint(*written[j], start, env, later);
      if (Overlaps(mine, later)) continue;
      for (int32_t v : values) {
        SETTINGS s = start;
        SetField(row, s, v);
        std::vector<uint8_t> image = base;
        ASSERT_TRUE(SettingsToParamImage(image, s, env));
        SETTINGS back = start;
        // The target starts with a different listed value, so a reader that leaves the field alone
        // fails. With values 0, 1, 2 the start is 2 for v = 0 and 0 for the others.
        SetField(row, back, v == values.front() ? values.back() : values.front());
        ASSERT_TRUE(ParamImageToSettings(image, back, env));
        EXPECT_EQ(GetField(row, back), v) << row.name << " at byte " << row.byte;
      }
      tested.insert(row.name);
    }
  }
  std::string missing;
  for (const std::string& name : twoWay)
    if (!tested.count(name)) missing += name + " ";
  EXPECT_EQ(missing, "") << "two-way fields no configuration could round-trip";
  // Keeps the comparison above from passing on two nearly empty sets.
  EXPECT_GT(tested.size(), 300u);
  std::printf("round-tripped %zu of %zu two-way fields\n", tested.size(), twoWay.size());
}

}  // namespace
}  // namespace tarnel::testing
