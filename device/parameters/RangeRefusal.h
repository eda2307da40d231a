#pragma once

// Why a channel parameter refuses a value (ChannelRangeTable): the part of
// the value beyond its range, that part's value and the range it must lie in.
struct RangeRefusal
{
    enum Part {
        Part_Value,     // an int or a float as a whole
        Part_Frequency, // of a filter or a point
        Part_Gain,
        Part_Q,
        Part_Type,      // a point's type
    };

    Part part = Part_Value;
    float value = 0;
    float minimum = 0;
    float maximum = 0;
};
