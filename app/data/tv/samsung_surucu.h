#pragma once
// Samsung televisions with Tizen.

#include "data/tv/tv_surucu.h"

class SamsungSurucu final : public MarkaSurucusu
{
public:
    using MarkaSurucusu::MarkaSurucusu;
    Tur tur() const override { return Tur::samsung; }
};
