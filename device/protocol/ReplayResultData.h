#pragma once

// The data part of a reply result; the protocol decides what it holds.
class ReplayResultData
{
public:
    virtual ~ReplayResultData();
};
