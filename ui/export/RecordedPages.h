// SPDX-License-Identifier: MIT
#pragma once

#include <QPdfWriter>
#include <QPicture>
#include <deque>
#include <map>
#include <memory>

class QPrinter;

namespace namecard {

// Pages painted as on a printer, of its size and resolution, and kept as pictures until they
// are all done: dropped, nothing has reached the printer. Not every printer's engine can
// withdraw a job begun (the CUPS one sends the pages painted so far when it ends).
// A paint device only: no PDF is written.
class RecordedPages : public QPdfWriter {
public:
    explicit RecordedPages(const QPrinter &printer);
    ~RecordedPages() override;

    bool newPage() override;

    // Paints the pages on the printer, begun and ended here, each as recorded. False when the
    // printer cannot be painted on.
    bool replay(QPrinter &printer) const;
    std::size_t pageCount() const { return m_pages.size(); }

protected:
    QPaintEngine *paintEngine() const override;
    int metric(PaintDeviceMetric id) const override;

private:
    class Engine;

    // The printer's measures, asked once: it is not to be touched while the pages are made.
    std::map<PaintDeviceMetric, int> m_measures;
    std::deque<QPicture> m_pages;
    std::unique_ptr<Engine> m_engine;
};

} // namespace namecard
