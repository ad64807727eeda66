#pragma once
// The store's long ledgers (customers, credit, balance and point movements,
// cash and stock movements) read into records while the data file is
// decoded, each item's tree dropped as soon as it is read: a large file's
// tree then never stands in memory beside them. The data-file keeper fills
// it (KaliciKayit::yukle), replays the change log onto it, and
// DareStore::fromJson takes the records over.

#include "data/kayit_gunlugu.h"

#include <memory>
#include <string_view>

class DareStore;

class UzunListeler final : public kayit_gunlugu::ListeToplayici
{
public:
    UzunListeler();
    ~UzunListeler() override;
    UzunListeler(const UzunListeler&) = delete;
    UzunListeler& operator=(const UzunListeler&) = delete;

    void sifirla(bool etkin) override;
    const json::OgeAlici* alici() const override;
    kayit_gunlugu::DisListe* liste(std::string_view anahtar) override;
    bool vazgecildi() const override;

private:
    friend class DareStore;
    struct Ic;
    std::unique_ptr<Ic> _ic;
};
