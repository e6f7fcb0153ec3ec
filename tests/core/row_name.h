#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each row of a TEST_P table by its `name` field, so that a failure says what the row checks.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};
