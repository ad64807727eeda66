#pragma once
// The bill of a session, a quick sale or a waiting customer: its lines, the
// rounded total, the payments in every mode and method, merging and the
// record a closed bill leaves behind. It knows nothing of the store; a
// refused operation throws BillException and leaves the bill as it was.

#include "core/billing/bill_kayitlari.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <set>
#include <vector>

// When and where a payment was taken: the time (now when not given) and the
// secondary register that took it (none for the main register).
struct OdemeYeri
{
    std::optional<Tarih> at = std::nullopt;
    std::optional<QString> dare = std::nullopt;
};

// The same plus the customer whose credit account or member balance carries
// a veresiye or bakiye payment.
struct OdemeSecenekleri
{
    std::optional<Tarih> at = std::nullopt;
    std::optional<QString> dare = std::nullopt;
    std::optional<QString> musteriId = std::nullopt;
};

class Bill
{
public:
    static constexpr qint64 varsayilanAdim = 500;

    Bill() = default;
    Bill(QString id, QString title, qint64 roundingStep = varsayilanAdim);

    const QString& id() const { return _id; }
    const QString& title() const { return _title; }
    // Only the name the bill shows; its numbers and payments stay as they are.
    void setTitle(const QString& title) { _title = title; }
    qint64 roundingStep() const { return _roundingStep; }
    const QList<BillLine>& lines() const { return _lines; }
    const QList<Payment>& payments() const { return _payments; }
    // Lines covered by a payment by lines or by a free close.
    const QMap<QString, int>& paidBy() const { return _paidBy; }
    const std::optional<UcretsizKapatma>& ucretsiz() const { return _ucretsiz; }
    const std::optional<QString>& aktarimHedefi() const { return _aktarimHedefi; }

    // --- lines ---------------------------------------------------------------
    void addLine(const BillLine& line);
    void removeLine(const QString& lineId);
    // Replaces the lines of a kind, except those koru keeps, by new ones at the end.
    void replaceLinesOfKind(LineKind kind, const QList<BillLine>& yeniler,
                            const std::function<bool(const BillLine&)>& koru = {});

    // --- totals (kuruş, worked out on every call) ----------------------------
    // Sums are taken whole and held to the ends of qint64 once, instead of
    // wrapping round: lines stored before their amounts were bounded give a
    // huge total, never one of the other sign, in whatever order they stand.
    qint64 rawTotal() const;
    qint64 total() const;
    qint64 paidTotal() const;
    qint64 remaining() const;
    qint64 freeTotal() const;
    qint64 aktarilanTotal() const;
    qint64 roundingDiff() const;

    bool isFullyPaid() const;
    bool odemesiTamam() const { return !_payments.isEmpty() && isFullyPaid(); }
    QList<BillLine> unpaidLines() const;
    bool isLinePaid(const QString& lineId) const;

    // --- payments ------------------------------------------------------------
    Payment payAll(PayMethod method, const OdemeSecenekleri& secenek = {});
    Payment payAmount(qint64 amount, PayMethod method, const std::optional<Tarih>& at = {},
                      const std::optional<QString>& kasa = {});
    Payment payPart(qint64 amount, PayMethod method, const std::optional<QString>& kisi,
                    const std::optional<QString>& musteriId, const OdemeYeri& yer = {});
    Payment payShare(int kisiSayisi, PayMethod method, const std::optional<QString>& musteriId,
                     const OdemeYeri& yer = {});
    Payment payLines(const QStringList& lineIds, PayMethod method, const OdemeSecenekleri& secenek = {});
    Payment kalaniAktar(const QString& hedef, const std::optional<Tarih>& at = {});
    Payment closeFree(const UcretsizKapatma& kayit, const std::optional<Tarih>& at = {});

    qint64 amountForLines(const QStringList& lineIds) const;
    qint64 amountForNextShare(int kisiSayisi) const;

    // gelenler: the numbers of payments that came with merged bills.
    void undoPayment(int no, const std::set<qint64>& gelenler = {});

    // Takes in the lines and payments of another bill; returns the numbers the
    // payments got here.
    QList<int> hesapEkle(const Bill& diger, const QString& key, const QString& etiket);

    // The record of a fully paid bill that the closed bills keep.
    json::Object toClosedRecord(const QString& cashier, const Tarih& closedAt) const;

    json::Object toJson() const;
    // yazilanNolar, when given, gets each payment's number as it was
    // written (in the order of payments()), for what names a payment by
    // number beside the bill.
    static Bill fromJson(const json::Object& o, QList<qint64>* yazilanNolar = nullptr);

private:
    Payment _record(PayMode mode, PayMethod method, qint64 amount, const QStringList& lineIds,
                    const std::optional<Tarih>& at, const std::optional<QString>& musteriId = {},
                    const std::optional<QString>& dare = {}, const std::optional<QString>& kisi = {});
    // The number for the next payment: one above every number this bill
    // has ever given or holds, so a number names one payment for the
    // bill's life.
    int _nextNo() const;
    // The numbers held or given that the written form lists beside the
    // payments ("verilenOdemeNolari"): where a number the bill holds or
    // its highest stands more than the margin above the one below, the
    // numbers between that link them, so a later read believes them all.
    QList<int> _baglayanNolar() const;
    // The total before a negative result is cut to 0.
    qint64 _yuvarlanmis() const;
    QStringList _secilenler(const QStringList& lineIds) const;
    int _lineIndex(const QString& lineId) const;

    QString _id;
    QString _title;
    qint64 _roundingStep = varsayilanAdim;
    QList<BillLine> _lines;
    QList<Payment> _payments;
    QMap<QString, int> _paidBy;
    std::optional<UcretsizKapatma> _ucretsiz;
    std::optional<QString> _aktarimHedefi;
    // The highest payment number given, undone payments' too, never
    // lowered; a bill stored without it starts from its largest payment
    // number. Far above every payment's it is a damaged one, and the
    // largest payment number counts.
    int _sonNo = 0;
    // The numbers believed as the bill was read (its payments', the given
    // ones written beside them and its stored highest), ascending. Every
    // number above the last of them up to _sonNo was given since.
    std::vector<int> _okunanNolar;
};
