#pragma once
// The banner start-up shows above the shell when open bills could not be
// taken from the data file: they are kept in the file, but the cashier must
// know that those tables are not on the floor.

#include <QString>
#include <QWidget>

class OkumaUyarisiSeridi final : public QWidget
{
    Q_OBJECT
public:
    explicit OkumaUyarisiSeridi(const QString& uyari, QWidget* ust = nullptr);
    QString metin() const;

private:
    class QLabel* _mesaj;
};
