#pragma once
// LG televisions with webOS. Power-on is the network wake; the rest of the
// set's control goes over its second-screen protocol.

#include "data/tv/tv_surucu.h"

class LgSurucu final : public MarkaSurucusu
{
public:
    using MarkaSurucusu::MarkaSurucusu;
    Tur tur() const override { return Tur::lg; }
    void ac(tv::Sonuc bitince) override;
};
