#pragma once

#include "platform/DrawingSurface.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <optional>
#include <vector>

// A surface for tests: paints into an image like a picture box and keeps every operation, with
// its coordinates in scale units, so a test can ask what was drawn where and in which colour.
class RecordingSurface : public platform::DrawingSurface {
public:
    struct Operation {
        enum class Kind { Segment, Box, FilledBox, Circle, Arc, Dot, Text, RotatedText, Clear };
        Kind kind = Kind::Segment;
        QPointF from; // start, box corner, centre, dot, or text's top-left corner
        QPointF to;   // end or opposite corner; for an arc its start and end angle
        float radius = 0;
        int32_t color = 0; // the stroke or text colour
        int16_t drawWidth = 1;
        int16_t drawStyle = 0; // 0 solid, 2 dotted ...
        int16_t fillStyle = 1; // 0 solid, 1 transparent: how boxes and circles were filled
        int32_t fillColor = 0;
        QString text; // as given, before any Symbol mapping
        platform::SurfaceFont font;
        int escapement = 0; // tenths of a degree, rotated text only
        int cellHeight = 0; // device pixels, rotated text only
    };

    // A picture box of the given outer size in millimetres at the given density.
    explicit RecordingSurface(double widthMm = 297, double heightMm = 210, int dpi = 96);
    ~RecordingSurface() override;

    // What the surface stands for: a picture box unless told otherwise.
    enum class Role { PictureBox, Printer };
    void standFor(Role role) { role_ = role; }
    bool isPrinter() const override { return role_ == Role::Printer; }
    QString Name() const override { return name_; }
    void setName(const QString& name) { name_ = name; }

    double Width() const override { return widthTwips_; }
    double Height() const override { return heightTwips_; }

    void Line(float x1, float y1, float x2, float y2, std::optional<int32_t> color = std::nullopt,
              LineShape shape = LineShape::Segment) override;
    void Circle(float x, float y, float radius, std::optional<int32_t> color = std::nullopt,
                std::optional<float> start = std::nullopt, std::optional<float> end = std::nullopt) override;
    void PSet(float x, float y, std::optional<int32_t> color = std::nullopt) override;
    void Print(const QString& text) override;
    void Cls() override;
    void drawRotatedText(QPoint device, const QString& text, const platform::SurfaceFont& font, int cellHeight,
                         int escapement) override;

    const std::vector<Operation>& operations() const { return operations_; }
    std::vector<Operation> operationsOf(Operation::Kind kind) const;
    void clearRecord() { operations_.clear(); }
    const QImage& image();

protected:
    QPainter& painter() override;
    QSize pixelSize() const override { return image_.size(); }
    int dpiX() const override { return dpi_; }
    int dpiY() const override { return dpi_; }
    QPaintDevice& metricsDevice() override { return image_; }

private:
    Operation started(Operation::Kind kind, int32_t color) const;

    int dpi_;
    Role role_ = Role::PictureBox;
    QString name_ = QStringLiteral("RecordingSurface");
    double widthTwips_;
    double heightTwips_;
    QImage image_;
    std::optional<QPainter> painter_;
    std::vector<Operation> operations_;
};
