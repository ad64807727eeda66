#include "core/billing/bill.h"

#include "core/money/money.h"
#include "core/saat.h"

#include <QSet>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Point redemptions are taken off after rounding, so they lower the bill by
// exactly their value.
bool puanKalemi(const BillLine& l)
{
    return l.id.startsWith(u"puan-"_s);
}

// The line a merge adds when the joint rounding falls below what the two
// tables paid. It settles the rounding itself, so rounding it again would
// ask for money nobody owes.
bool yuvarlamaKalemi(const BillLine& l)
{
    return l.kind == LineKind::diger && l.id.startsWith(u"yuvarlama"_s);
}

// The remainder moved here from another table's bill: that bill was rounded
// already, so this one owes exactly the amount moved. A line moved by an
// earlier build that rounded it with the rest is not marked (see fromJson).
bool aktarilanKalem(const BillLine& l)
{
    return l.kind == LineKind::diger && l.aktarilan;
}

bool musteriGerekir(PayMethod m)
{
    return m == PayMethod::veresiye || m == PayMethod::bakiye;
}

// Lines and payments stored before amounts were bounded may hold sums far
// beyond qint64. They are added in 128 bits, where no sum of a bill can
// overflow, and the sum is held to qint64 once at the end: a sum that stops
// at the ends on the way would depend on the order of the lines.
using Genis = __int128;

qint64 tasmadan(Genis t)
{
    constexpr Genis alt = std::numeric_limits<qint64>::min();
    constexpr Genis ust = std::numeric_limits<qint64>::max();
    return qint64(std::clamp(t, alt, ust));
}

// Stored numbers are believed only this far above the number below them:
// far more payments than a bill ever takes and undoes between two it
// keeps. A number further off comes from a damaged document; taking it
// would leave the bill few numbers to give, and once the payments near it
// were undone the numbers below would have to be given again.
constexpr qint64 sonNoPayi = 1'000'000;

} // namespace

Bill::Bill(QString id, QString title, qint64 roundingStep)
    : _id(std::move(id)), _title(std::move(title)), _roundingStep(roundingStep)
{
}

// --- lines -------------------------------------------------------------------

int Bill::_lineIndex(const QString& lineId) const
{
    for (int i = 0; i < _lines.size(); ++i)
        if (_lines[i].id == lineId)
            return i;
    return -1;
}

void Bill::addLine(const BillLine& line)
{
    if (_lineIndex(line.id) >= 0)
        throw BillException(u"Bu kalem zaten hesapta: "_s + line.id);
    _lines.append(line);
}

void Bill::removeLine(const QString& lineId)
{
    if (_paidBy.contains(lineId))
        throw BillException(u"Ödenmiş kalem silinemez"_s);
    const int i = _lineIndex(lineId);
    if (i >= 0)
        _lines.removeAt(i);
}

void Bill::replaceLinesOfKind(LineKind kind, const QList<BillLine>& yeniler,
                              const std::function<bool(const BillLine&)>& koru)
{
    const auto hedef = [&](const BillLine& l) { return l.kind == kind && !(koru && koru(l)); };
    for (const BillLine& l : _lines)
        if (hedef(l) && _paidBy.contains(l.id))
            throw BillException(u"Ödenmiş kalem değiştirilemez"_s);
    _lines.removeIf(hedef);
    _lines.append(yeniler);
}

// --- totals ------------------------------------------------------------------

qint64 Bill::rawTotal() const
{
    Genis t = 0;
    for (const BillLine& l : _lines)
        t += l.amount;
    return tasmadan(t);
}

qint64 Bill::_yuvarlanmis() const
{
    Genis taban = 0;
    Genis sonra = 0;
    for (const BillLine& l : _lines) {
        if (puanKalemi(l) || yuvarlamaKalemi(l) || aktarilanKalem(l))
            sonra += l.amount;
        else
            taban += l.amount;
    }
    if (_roundingStep > 1 && taban > 0)
        if (const Genis kalan = taban % _roundingStep; kalan != 0)
            taban += _roundingStep - kalan;
    return tasmadan(taban + sonra);
}

qint64 Bill::total() const
{
    return std::max<qint64>(0, _yuvarlanmis());
}

qint64 Bill::roundingDiff() const
{
    return money::doygunCikar(total(), rawTotal());
}

qint64 Bill::remaining() const
{
    return money::doygunCikar(total(), paidTotal());
}

qint64 Bill::paidTotal() const
{
    Genis t = 0;
    for (const Payment& p : _payments)
        t += p.amount;
    return tasmadan(t);
}

qint64 Bill::freeTotal() const
{
    Genis t = 0;
    for (const Payment& p : _payments)
        if (p.method == PayMethod::ucretsiz)
            t += p.amount;
    return tasmadan(t);
}

qint64 Bill::aktarilanTotal() const
{
    Genis t = 0;
    for (const Payment& p : _payments)
        if (p.method == PayMethod::aktarim)
            t += p.amount;
    return tasmadan(t);
}

bool Bill::isFullyPaid() const
{
    return !_lines.isEmpty() && paidTotal() == total();
}

QList<BillLine> Bill::unpaidLines() const
{
    QList<BillLine> sonuc;
    for (const BillLine& l : _lines)
        if (!_paidBy.contains(l.id))
            sonuc.append(l);
    return sonuc;
}

bool Bill::isLinePaid(const QString& lineId) const
{
    return odemesiTamam() || _paidBy.contains(lineId);
}

// --- payments ----------------------------------------------------------------

int Bill::_nextNo() const
{
    // An undo takes a payment away, never its number: the next payment
    // after it gets a new one, so an undo by number reaches only the
    // payment that had it. The highest number is kept as it is: whatever
    // is undone, no number held or given since the bill was read comes back.
    int enBuyuk = _sonNo;
    for (const Payment& p : _payments)
        enBuyuk = std::max(enBuyuk, p.no);
    // Only a stored document whose believed numbers climb to the last one
    // there is gets here.
    if (enBuyuk == std::numeric_limits<int>::max())
        throw BillException(u"Bu hesaba yeni ödeme alınamaz"_s);
    return enBuyuk + 1;
}

QList<int> Bill::_baglayanNolar() const
{
    std::set<int> tutulan;
    for (const Payment& p : _payments)
        tutulan.insert(p.no);
    if (_sonNo > 0)
        tutulan.insert(_sonNo);
    const int okunanUst = _okunanNolar.empty() ? 0 : _okunanNolar.back();
    // The largest number held or given above alt and at most the margin
    // above it, or 0.
    const auto enUzak = [&](qint64 alt) -> int {
        const qint64 ust = alt + sonNoPayi;
        if (_sonNo > okunanUst) {
            const qint64 aday = std::min<qint64>(ust, _sonNo);
            if (aday > okunanUst && aday > alt)
                return int(aday);
        }
        const auto it = std::upper_bound(_okunanNolar.cbegin(), _okunanNolar.cend(), ust);
        if (it != _okunanNolar.cbegin() && *std::prev(it) > alt)
            return *std::prev(it);
        return 0;
    };
    QList<int> bag;
    qint64 alt = 0;
    for (const int no : tutulan) {
        while (no - alt > sonNoPayi) {
            const int ara = enUzak(alt);
            if (ara == 0)
                break;
            bag.append(ara);
            alt = ara;
        }
        alt = no;
    }
    return bag;
}

Payment Bill::_record(PayMode mode, PayMethod method, qint64 amount, const QStringList& lineIds,
                      const std::optional<Tarih>& at, const std::optional<QString>& musteriId,
                      const std::optional<QString>& dare, const std::optional<QString>& kisi)
{
    if (_lines.isEmpty())
        throw BillException(u"Hesap boş"_s);
    // An empty id would put the debt on nobody's account.
    if (musteriGerekir(method) && (!musteriId || musteriId->isEmpty()))
        throw BillException(label(method) + u" için müşteri seç"_s);
    const qint64 kalan = remaining();
    if (kalan < 1)
        throw BillException(u"Hesabın tamamı ödendi"_s);
    if (amount < 1)
        throw BillException(u"Ödenecek tutar yok"_s);
    if (amount > kalan)
        throw BillException(u"Tutar kalandan büyük olamaz"_s);

    Payment p;
    p.no = _nextNo();
    p.mode = mode;
    p.method = method;
    p.amount = amount;
    p.lineIds = lineIds;
    p.at = at.value_or(saat::simdi());
    if (musteriGerekir(method))
        p.musteriId = musteriId;
    p.dare = dare;
    p.kisi = kisi;

    _payments.append(p);
    _sonNo = p.no;
    for (const QString& id : lineIds)
        _paidBy.insert(id, p.no);
    return p;
}

Payment Bill::payAll(PayMethod method, const OdemeSecenekleri& secenek)
{
    return _record(PayMode::tamami, method, remaining(), {}, secenek.at, secenek.musteriId, secenek.dare);
}

Payment Bill::payAmount(qint64 amount, PayMethod method, const std::optional<Tarih>& at,
                        const std::optional<QString>& kasa)
{
    return _record(PayMode::tamami, method, amount, {}, at, std::nullopt, kasa);
}

Payment Bill::payPart(qint64 amount, PayMethod method, const std::optional<QString>& kisi,
                      const std::optional<QString>& musteriId, const OdemeYeri& yer)
{
    if (method == PayMethod::aktarim || method == PayMethod::ucretsiz)
        throw BillException(u"Geçersiz ödeme türü"_s);
    std::optional<QString> ad;
    if (kisi && !kisi->trimmed().isEmpty())
        ad = kisi->trimmed();
    return _record(PayMode::tutar, method, amount, {}, yer.at, musteriId, yer.dare, ad);
}

qint64 Bill::amountForNextShare(int kisiSayisi) const
{
    if (kisiSayisi < 1)
        throw BillException(u"Kişi sayısı en az 1 olmalı"_s);
    const auto odeyenler = std::count_if(_payments.cbegin(), _payments.cend(),
                                         [](const Payment& p) { return p.mode == PayMode::kisiye; });
    const qint64 kalanKisi = qint64(kisiSayisi) - qint64(odeyenler);
    const qint64 kalan = remaining();
    if (kalanKisi <= 1)
        return kalan;
    // Rounded up to the kuruş and then to the step, so the last person never
    // pays more than the others.
    qint64 pay = kalan > 0 ? money::doygunTopla(kalan, kalanKisi - 1) / kalanKisi : kalan / kalanKisi;
    if (_roundingStep > 1 && pay > 0)
        pay = money::roundUpTo(pay, _roundingStep);
    return std::min(pay, kalan);
}

Payment Bill::payShare(int kisiSayisi, PayMethod method, const std::optional<QString>& musteriId,
                       const OdemeYeri& yer)
{
    const qint64 pay = amountForNextShare(kisiSayisi);
    return _record(PayMode::kisiye, method, pay, {}, yer.at, musteriId, yer.dare);
}

QStringList Bill::_secilenler(const QStringList& lineIds) const
{
    const QSet<QString> istenen(lineIds.cbegin(), lineIds.cend());
    QStringList sonuc;
    for (const BillLine& l : _lines)
        if (!_paidBy.contains(l.id) && istenen.contains(l.id))
            sonuc.append(l.id);
    return sonuc;
}

qint64 Bill::amountForLines(const QStringList& lineIds) const
{
    const QStringList secilen = _secilenler(lineIds);
    if (secilen.isEmpty())
        return 0;
    const qint64 kalan = remaining();
    qint64 tutar = 0;
    // The last lines paid take up the rounding and whatever earlier payments left.
    if (secilen.size() == unpaidLines().size()) {
        tutar = kalan;
    } else {
        const QSet<QString> secim(secilen.cbegin(), secilen.cend());
        Genis t = 0;
        for (const BillLine& l : _lines)
            if (!_paidBy.contains(l.id) && secim.contains(l.id))
                t += l.amount;
        tutar = tasmadan(t);
    }
    tutar = std::max<qint64>(tutar, 0);
    return std::min(tutar, kalan);
}

Payment Bill::payLines(const QStringList& lineIds, PayMethod method, const OdemeSecenekleri& secenek)
{
    const QStringList secilen = _secilenler(lineIds);
    if (secilen.isEmpty())
        throw BillException(u"Önce kalem seç"_s);
    return _record(PayMode::kalem, method, amountForLines(secilen), secilen, secenek.at,
                   secenek.musteriId, secenek.dare);
}

Payment Bill::kalaniAktar(const QString& hedef, const std::optional<Tarih>& at)
{
    if (_aktarimHedefi)
        throw BillException(u"Kalan zaten aktarıldı"_s);
    Payment p = _record(PayMode::tamami, PayMethod::aktarim, remaining(), {}, at);
    _aktarimHedefi = hedef;
    return p;
}

Payment Bill::closeFree(const UcretsizKapatma& kayit, const std::optional<Tarih>& at)
{
    if (_ucretsiz)
        throw BillException(u"Hesap zaten ücretsiz kapatıldı"_s);
    QStringList acik;
    for (const BillLine& l : _lines)
        if (!_paidBy.contains(l.id))
            acik.append(l.id);
    Payment p = _record(PayMode::tamami, PayMethod::ucretsiz, remaining(), acik, at);
    _ucretsiz = kayit;
    return p;
}

void Bill::undoPayment(int no, const std::set<qint64>& gelenler)
{
    int i = -1;
    for (int k = 0; k < _payments.size(); ++k)
        if (_payments[k].no == no)
            i = k;
    if (i < 0)
        throw BillException(u"Ödeme bulunamadı"_s);
    if (_payments[i].method == PayMethod::aktarim)
        throw BillException(u"Başka masaya aktarılan tutar geri alınamaz"_s);
    const PayMethod method = _payments[i].method;
    _payments.removeAt(i);
    _paidBy.removeIf([no](const auto& e) { return e.value() == no; });
    // The record belongs to this bill's own free close; one that came with a
    // merged bill leaves it, or who approved the free close would be lost.
    if (method == PayMethod::ucretsiz && !gelenler.contains(no))
        _ucretsiz.reset();
}

// --- merging -----------------------------------------------------------------

QList<int> Bill::hesapEkle(const Bill& digerBill, const QString& key, const QString& etiket)
{
    // A copy, so that merging a bill into itself reads what it was before.
    const Bill diger = digerBill;

    // Everything is built on a copy and taken over only when it all went
    // through: a refused merge leaves this bill as it was.
    Bill yeni = *this;

    // The caller's running number starts again with every run of the
    // program, so a key may already be on this bill from an earlier merge;
    // then the first free variant of it is taken.
    const auto anahtarKullanildi = [&](const QString& k) {
        const QString iz = u"~b"_s + k;
        const auto tasir = [&](const QString& id) { return id.endsWith(iz) || id.contains(iz + u"~b"_s); };
        for (const BillLine& l : _lines)
            if (tasir(l.id))
                return true;
        for (auto it = _paidBy.cbegin(); it != _paidBy.cend(); ++it)
            if (tasir(it.key()))
                return true;
        for (const Payment& p : _payments)
            for (const QString& id : p.lineIds)
                if (tasir(id))
                    return true;
        return false;
    };
    QString anahtar = key;
    for (int n = 2; anahtarKullanildi(anahtar); ++n)
        anahtar = key + u'-' + QString::number(n);
    const QString ek = u"~b"_s + anahtar;

    for (const BillLine& l : diger._lines) {
        BillLine y = l;
        y.id = l.id + ek;
        if (l.kind == LineKind::oyun) {
            y.kind = LineKind::birlesenOyun;
            y.title = etiket + u" · "_s + l.title;
        } else {
            y.detail = l.detail.isEmpty() ? etiket : etiket + u" · "_s + l.detail;
        }
        yeni.addLine(y);
    }

    QList<int> numaralar;
    QMap<int, int> yeniNo;
    for (const Payment& p : diger._payments) {
        Payment y = p;
        y.no = yeni._nextNo();
        if (y.mode == PayMode::kisiye)
            y.mode = PayMode::tamami;
        y.lineIds.clear();
        for (const QString& id : p.lineIds)
            y.lineIds.append(id + ek);
        yeni._payments.append(y);
        yeni._sonNo = y.no;
        numaralar.append(y.no);
        yeniNo.insert(p.no, y.no);
    }
    for (auto it = diger._paidBy.cbegin(); it != diger._paidBy.cend(); ++it)
        if (yeniNo.contains(it.value()))
            yeni._paidBy.insert(it.key() + ek, yeniNo.value(it.value()));

    // Each bill's payments covered its own total rounded up to the step,
    // while the joint lines are rounded only once: the joint total can come
    // out below what the two tables paid, and such a bill could neither take
    // a payment nor close. Then the joint bill keeps the two bills' own
    // totals, so it asks exactly what they still owed: the difference is a
    // line of its own, taken after the rounding as points are. A bill that
    // was already paid beyond its total stays so (undoing a payment mends
    // it), the merge does not hide that.
    const auto odenen = [](const Bill& b) { return std::min(b.paidTotal(), b.total()); };
    const qint64 odenmis = money::doygunTopla(odenen(*this), odenen(diger));
    if (yeni.total() < odenmis) {
        QString id = u"yuvarlama"_s + ek;
        while (yeni._lineIndex(id) >= 0)
            id = u"yuvarlama-"_s + id;
        BillLine fark;
        fark.id = id;
        fark.kind = LineKind::diger;
        fark.title = u"Yuvarlama farkı"_s;
        fark.detail = etiket;
        fark.amount = money::doygunCikar(money::doygunTopla(total(), diger.total()), yeni._yuvarlanmis());
        yeni.addLine(fark);
    }

    *this = std::move(yeni);
    return numaralar;
}

// --- closed record -----------------------------------------------------------

json::Object Bill::toClosedRecord(const QString& cashier, const Tarih& closedAt) const
{
    if (!isFullyPaid())
        throw BillException(u"Kalan "_s + money::formatTl(remaining()) + u" · hesap kapanamaz"_s);
    const qint64 aktarilan = aktarilanTotal();

    json::Object o;
    o["id"] = json::str(_id);
    o["title"] = json::str(_title);
    o["closedAt"] = json::tarihYaz(closedAt);
    o["cashier"] = json::str(cashier);
    o["rawTotal"] = money::doygunCikar(rawTotal(), aktarilan);
    o["roundingDiff"] = roundingDiff();
    o["total"] = money::doygunCikar(total(), aktarilan);
    if (aktarilan > 0) {
        json::Object a;
        a["hedef"] = json::str(_aktarimHedefi);
        a["tutar"] = aktarilan;
        o["aktarim"] = std::move(a);
    }
    o["freeTotal"] = freeTotal();
    if (_ucretsiz) {
        json::Object u = _ucretsiz->toJson();
        u["tutar"] = freeTotal();
        o["ucretsiz"] = std::move(u);
    }

    json::Array satirlar;
    for (const BillLine& l : _lines) {
        json::Object s = l.toJson();
        const auto it = _paidBy.constFind(l.id);
        s["paymentNo"] = it != _paidBy.cend() ? json::Value(it.value()) : json::Value();
        satirlar.push_back(std::move(s));
    }
    if (aktarilan > 0) {
        json::Object s;
        s["id"] = json::str(QString(u"aktarim-"_s + _id));
        s["kind"] = json::enumYaz(LineKind::diger);
        s["title"] = json::str(QString(_aktarimHedefi.value_or(u"Başka masa"_s) + u" hesabına aktarıldı"_s));
        s["detail"] = json::str(QString());
        s["amount"] = -aktarilan;
        s["grup"] = nullptr;
        s["paymentNo"] = nullptr;
        satirlar.push_back(std::move(s));
    }
    o["lines"] = std::move(satirlar);

    json::Array odemeler;
    for (const Payment& p : _payments) {
        json::Object m;
        m["no"] = p.no;
        m["mode"] = json::enumYaz(p.mode);
        m["method"] = json::enumYaz(p.method);
        m["amount"] = p.amount;
        m["lineIds"] = json::strsYaz(p.lineIds);
        m["at"] = json::tarihYaz(p.at);
        if (p.musteriId)
            m["musteriId"] = json::str(*p.musteriId);
        if (p.dare)
            m["dare"] = json::str(*p.dare);
        if (p.kisi)
            m["kisi"] = json::str(*p.kisi);
        odemeler.push_back(std::move(m));
    }
    o["payments"] = std::move(odemeler);
    return o;
}

// --- JSON --------------------------------------------------------------------

json::Object Bill::toJson() const
{
    json::Object o;
    o["id"] = json::str(_id);
    o["title"] = json::str(_title);
    o["roundingStep"] = _roundingStep;
    json::Array satirlar;
    for (const BillLine& l : _lines)
        satirlar.push_back(l.toJson());
    o["lines"] = std::move(satirlar);
    json::Array odemeler;
    for (const Payment& p : _payments)
        odemeler.push_back(p.toJson());
    o["payments"] = std::move(odemeler);
    json::Object paidBy;
    for (auto it = _paidBy.cbegin(); it != _paidBy.cend(); ++it) {
        const QByteArray anahtar = it.key().toUtf8();
        paidBy[std::string_view(anahtar.constData(), std::size_t(anahtar.size()))] = it.value();
    }
    o["paidBy"] = std::move(paidBy);
    o["ucretsiz"] = _ucretsiz ? json::Value(_ucretsiz->toJson()) : json::Value();
    if (_aktarimHedefi)
        o["aktarimHedefi"] = json::str(*_aktarimHedefi);
    // Written only when an undone payment had a number above the rest.
    int enBuyuk = 0;
    for (const Payment& p : _payments)
        enBuyuk = std::max(enBuyuk, p.no);
    if (_sonNo > enBuyuk)
        o["sonOdemeNo"] = _sonNo;
    // Written only when the numbers climbed past the margin over numbers no
    // payment holds any more: a bill read from a damaged document.
    if (const QList<int> bag = _baglayanNolar(); !bag.isEmpty()) {
        json::Array liste;
        for (const int no : bag)
            liste.push_back(no);
        o["verilenOdemeNolari"] = std::move(liste);
    }
    return o;
}

Bill Bill::fromJson(const json::Object& o, QList<qint64>* yazilanNolar)
{
    const json::Okuyucu j(o);
    Bill b(json::jStr(j["id"]), json::jStr(j["title"]), json::jInt(j["roundingStep"], varsayilanAdim));
    // Remainders moved here by an earlier build, which wrote no mark.
    QList<qsizetype> isaretsiz;
    for (const json::Object& m : json::jMaps(j["lines"])) {
        b._lines.append(BillLine::fromJson(m));
        if (b._lines.back().aktarimSatiri() && !json::Okuyucu(m)["aktarilan"].is_bool())
            isaretsiz.append(b._lines.size() - 1);
    }
    // The numbers as written, to find the lines of a payment that gets a new one.
    QList<qint64> yazilanNo;
    for (const json::Object& m : json::jMaps(j["payments"])) {
        b._payments.append(Payment::fromJson(m));
        yazilanNo.append(json::jInt(json::Okuyucu(m)["no"]));
    }
    QMap<QString, qint64> paidBy = json::jStrIntMap(j["paidBy"]);
    const json::Value& ucretsiz = j["ucretsiz"];
    if (!ucretsiz.is_null())
        b._ucretsiz = UcretsizKapatma::fromJson(json::jMap(ucretsiz));
    b._aktarimHedefi = json::jStrN(j["aktarimHedefi"]);

    // The numbers believed: from the smallest up, each at most the margin
    // above the one below it (the first above none); the first one further
    // off and every one above it came from a damaged document. The numbers
    // given that the bill wrote beside its payments are weighed with them:
    // they link the numbers it held once those below were undone.
    std::set<int> numaralar;
    for (const Payment& p : b._payments)
        if (p.no >= 1)
            numaralar.insert(p.no);
    for (const json::Value& v : json::jList(j["verilenOdemeNolari"]))
        if (const std::optional<qint64> no = json::jIntN(v); no && *no >= 1 && *no <= std::numeric_limits<int>::max())
            numaralar.insert(int(*no));
    int ust = 0;
    for (const int no : numaralar) {
        if (qint64(no) - ust > sonNoPayi)
            break;
        ust = no;
        b._okunanNolar.push_back(no);
    }

    // A number names one payment: the first payment with a believed number
    // keeps it; one with no number a payment can have, one above the
    // believed, or one an earlier payment holds gets a new one above every
    // number the bill has given, and the lines it paid follow it.
    QSet<int> tutulan;
    QList<qsizetype> numarasiz;
    for (qsizetype i = 0; i < b._payments.size(); ++i) {
        const int no = b._payments[i].no;
        if (no >= 1 && no <= ust && !tutulan.contains(no))
            tutulan.insert(no);
        else
            numarasiz.append(i);
    }
    // The highest number given, undone payments' too: a stored one counts
    // within the margin above the believed numbers, and never past the last
    // number there is. A bill stored before it was kept starts from its
    // largest payment number.
    const qint64 saklanan = json::jInt(j["sonOdemeNo"]);
    const bool inanilir =
        saklanan > ust && saklanan - ust <= sonNoPayi && saklanan <= std::numeric_limits<int>::max();
    b._sonNo = inanilir ? int(saklanan) : ust;
    if (inanilir)
        b._okunanNolar.push_back(b._sonNo);
    int bos = 1;
    for (const qsizetype i : numarasiz) {
        Payment& p = b._payments[i];
        if (b._sonNo < std::numeric_limits<int>::max()) {
            p.no = ++b._sonNo;
        } else {
            // No number is left above: the smallest that no payment holds
            // and the bill did not give.
            while (tutulan.contains(bos) || std::binary_search(b._okunanNolar.cbegin(), b._okunanNolar.cend(), bos))
                ++bos;
            p.no = bos;
        }
        tutulan.insert(p.no);
        for (const QString& id : p.lineIds) {
            const auto it = paidBy.find(id);
            if (it != paidBy.end() && *it == yazilanNo[i])
                *it = p.no;
        }
    }
    // A line marked paid by a number no payment can have stays paid, by no
    // payment: an undo never frees it for another.
    for (auto it = paidBy.cbegin(); it != paidBy.cend(); ++it) {
        const bool sayi = it.value() >= 1 && it.value() <= std::numeric_limits<int>::max();
        b._paidBy.insert(it.key(), sayi ? int(it.value()) : 0);
    }
    if (yazilanNolar)
        *yazilanNolar = std::move(yazilanNo);

    // A remainder moved here by an earlier build, without the mark: the
    // previous build counted it after the rounding, the one before it
    // rounded it with the rest. The bill keeps the total it was stored with:
    // the one its payments were taken on (paid in full, or paid past the
    // other total but not this one); else, nothing paid too, the previous
    // build's, which is how this build counts a moved remainder. The
    // reading is then marked on the line, so the bill keeps it once written
    // again.
    if (!isaretsiz.isEmpty()) {
        const qint64 birlikte = b.total();
        for (const qsizetype i : isaretsiz)
            b._lines[i].aktarilan = true;
        const qint64 sonra = b.total();
        const qint64 odenen = b.paidTotal();
        if (birlikte != sonra && odenen > 0 && (odenen == birlikte || (odenen > sonra && odenen <= birlikte)))
            for (const qsizetype i : isaretsiz)
                b._lines[i].aktarilan = false;
    }
    return b;
}
