#pragma once

// Printing through Qt's printer: the system's print dialog, the default
// printer, PDF files and the print preview.

#include "platform/PrintTarget.h"

class Dialogs;

class QtPrintTarget final : public PrintTarget {
public:
    explicit QtPrintTarget(Dialogs& dialogs);

    bool hasPrinter() const override;
    quizfile::Result<PrintDone> print(const std::string& jobName, const PaintPages& paint) override;
    quizfile::Status printToDefaultPrinter(const std::string& jobName, const PaintPages& paint) override;
    quizfile::Status printToPdf(const std::string& path, const std::string& jobName, const PaintPages& paint) override;
    void preview(const std::string& jobName, const PaintPages& paint) override;

private:
    Dialogs& dialogs_;
};
