#include "app/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>

#include "app/errors.h"
#include "app/jpeg.h"
#include "app/platform.h"

namespace qm {

// ---------------------------------------------------------------- errors

namespace {

class MessageBoxReporter : public ErrorReporter {
 public:
  void report(const std::string& message) override {
    QMessageBox box(QMessageBox::Critical, QString::fromStdU16String(Application::Title()),
                    QString::fromStdString(message), QMessageBox::Ok);
    box.exec();
  }
};

ErrorReporter* g_reporter = nullptr;

ErrorReporter& reporter() {
  static MessageBoxReporter box;
  return g_reporter ? *g_reporter : box;
}

}  // namespace

void setErrorReporter(ErrorReporter* r) { g_reporter = r; }

void guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    reporter().report(e.what());
  }
}

// ---------------------------------------------------------------- the program

namespace {

struct AppState {
  std::vector<TForm*> forms;
  TForm* main = nullptr;
  TForm* active = nullptr;
  // The form the program last asked the system to activate. The system's
  // activation events come later; one for another form meanwhile is stale.
  TForm* requested = nullptr;
  UString title;
  std::map<int, QCursor> cursors;
  QApplication* ownedApp = nullptr;  // ended by Run, never by a static destructor
};

AppState& app() {
  static AppState s;
  return s;
}

TMouseButton buttonOf(Qt::MouseButton b) {
  return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

// A press anywhere in a form makes that form the active one, as a click does
// on the classic desktop even where no window manager hands out the focus.
class ActivationFilter : public QObject {
 public:
  std::function<void(QWidget*)> onPress;
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() == QEvent::MouseButtonPress && obj->isWidgetType())
      onPress(static_cast<QWidget*>(obj)->window());
    return false;
  }
};

}  // namespace

bool Application::MainFormOnTaskBar = false;

void Application::Initialize() {
  if (!QApplication::instance()) {
    // Sizes are pixels throughout; a scaled screen must not change them.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
      qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    static int argc = 1;
    static char name[] = "quizmonarch";
    static char* argv[] = {name, nullptr};
    app().ownedApp = new QApplication(argc, argv);
  }
  QApplication::setQuitOnLastWindowClosed(false);
  static ActivationFilter* filter = nullptr;
  if (!filter) {
    filter = new ActivationFilter;
    filter->onPress = [](QWidget* top) {
      for (TForm* f : app().forms)
        if (f->widget() == top) {
          requestActivation(f);
          setActive(f);
        }
    };
    qApp->installEventFilter(filter);
  }
}

void Application::Title(const UString& t) {
  app().title = t;
  QGuiApplication::setApplicationDisplayName(QString::fromStdU16String(t));
  for (TForm* f : app().forms) f->widget()->setWindowTitle(QString::fromStdU16String(t));
}

UString Application::Title() { return app().title; }

void Application::registerForm(TForm* f) {
  app().forms.push_back(f);
  if (!app().main) {
    app().main = f;
  } else {
    // The other windows belong to the main window, so that they float over it
    // on a desktop too, as the classic program's forms did. X11 keeps only
    // dialog-type windows above their parent; none is ever modal.
    f->widget()->setParent(app().main->widget(), Qt::Dialog | Qt::FramelessWindowHint);
  }
  f->widget()->setWindowTitle(QString::fromStdU16String(app().title));
}

TForm* Application::MainForm() { return app().main; }
TForm* Application::ActiveForm() { return app().active; }

int Application::Run() {
  if (app().main) app().main->Show();
  const int code = QApplication::exec();
  destroyForms();
  delete app().ownedApp;
  app().ownedApp = nullptr;
  return code;
}

void Application::Terminate() { QApplication::exit(0); }

void Application::requestActivation(TForm* f) {
  app().requested = f;
  f->widget()->activateWindow();
}

void Application::systemActivated(TForm* f) {
  if (app().requested && app().requested != f) return;  // stale
  app().requested = nullptr;
  setActive(f);
}

void Application::setActive(TForm* f) {
  if (app().active == f) return;  // one activation, one OnActivate
  app().active = f;
  if (f && f->OnActivate) guarded([&] { f->OnActivate(f); });
}

void Application::formHidden(TForm* f) {
  if (app().active != f) return;
  app().active = nullptr;
  // The desktop hands the activation back to the main window.
  TForm* main = app().main;
  if (main && main != f && main->Visible()) {
    requestActivation(main);
    setActive(main);
  }
}

void Application::destroyForms() {
  // The main form goes last: the other windows are its children.
  auto forms = app().forms;
  app().forms.clear();
  app().main = nullptr;
  app().active = nullptr;
  app().requested = nullptr;
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) delete *it;
}

void Screen::Cursor(int id, const QImage& image, int hotX, int hotY) {
  app().cursors[id] = QCursor(QPixmap::fromImage(image), hotX, hotY);
}

bool LoadCursor(const std::string& name, QImage& image, int& hotX, int& hotY) {
  if (name != "ZCURSOR_PEN") return false;
  image = QImage(QStringLiteral(":/cursor/pen.png"));
  hotX = hotY = 0;  // the arrowhead's tip
  return !image.isNull();
}

// ---------------------------------------------------------------- components

TObject::TObject(TForm* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TObject::~TObject() {
  if (!owner_) return;
  auto& list = owner_->components_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// ---------------------------------------------------------------- pictures

void TPicture::LoadFromFile(const UString& path) {
  const std::string file = toUtf8(path);
  const size_t dot = file.rfind('.');
  std::string ext = dot == std::string::npos ? "" : file.substr(dot + 1);
  for (auto& c : ext) c = char(tolower(c));
  if (ext != "jpg" && ext != "jpeg")
    throw Exception("Unknown picture file extension (." + ext + ")");
  std::vector<uint8_t> bytes;
  {
    File in(file, File::Read);
    uint8_t buf[65536];
    while (size_t n = in.read(buf, sizeof buf)) bytes.insert(bytes.end(), buf, buf + n);
  }
  RgbImage rgb;
  std::string why;
  if (!decodeJpeg(bytes, rgb, &why))
    throw Exception("Cannot load picture \"" + file + "\": " + why);
  QImage img(rgb.width, rgb.height, QImage::Format_RGB32);
  for (int y = 0; y < rgb.height; ++y) {
    const uint8_t* s = rgb.rgb.data() + size_t(y) * rgb.width * 3;
    auto* d = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < rgb.width; ++x) d[x] = qRgb(s[3 * x], s[3 * x + 1], s[3 * x + 2]);
  }
  image_ = std::move(img);
  jpeg_ = true;
  owner_->repaint();
}

QImage& TPicture::Bitmap() {
  if (image_.isNull()) {
    image_ = QImage(std::max(1, owner_->Width()), std::max(1, owner_->Height()),
                    QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  jpeg_ = false;
  return image_;
}

// ---------------------------------------------------------------- image boxes

class TImage::Box : public QWidget {
 public:
  Box(TImage* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setAttribute(Qt::WA_NoSystemBackground);
  }
  TImage* owner_;

 protected:
  void paintEvent(QPaintEvent*) override {
    const QImage& img = owner_->Picture.image();
    if (img.isNull()) return;  // what lies beneath shows through
    QPainter p(this);
    if (owner_->Stretch) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(rect(), img);
    } else if (owner_->Center) {
      p.drawImage((width() - img.width()) / 2, (height() - img.height()) / 2, img);
    } else {
      p.drawImage(0, 0, img);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint pt = e->position().toPoint();
    if (owner_->OnMouseDown)
      guarded([&] { owner_->OnMouseDown(owner_, buttonOf(e->button()), 0, pt.x(), pt.y()); });
  }
  // The pressed box keeps the pointer: its release comes here wherever it happens.
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint pt = e->position().toPoint();
    if (owner_->OnMouseUp)
      guarded([&] { owner_->OnMouseUp(owner_, buttonOf(e->button()), 0, pt.x(), pt.y()); });
  }
  void enterEvent(QEnterEvent*) override {
    if (owner_->OnMouseEnter) guarded([&] { owner_->OnMouseEnter(owner_); });
  }
  void leaveEvent(QEvent*) override {
    if (owner_->OnMouseLeave) guarded([&] { owner_->OnMouseLeave(owner_); });
  }
};

TImage::TImage(TForm* owner) : TObject(owner), Picture(this) {
  box_ = new Box(this, owner->widget());
  box_->show();
}

TImage::TImage(TForm* owner, int left, int top, int width, int height) : TImage(owner) {
  SetBounds(left, top, width, height);
}

TImage::~TImage() { delete box_; }

int TImage::Left() const { return box_->x(); }
int TImage::Top() const { return box_->y(); }
int TImage::Width() const { return box_->width(); }
int TImage::Height() const { return box_->height(); }
void TImage::Left(int v) { box_->move(v, box_->y()); }
void TImage::Top(int v) { box_->move(box_->x(), v); }
void TImage::Width(int v) { box_->resize(std::max(0, v), box_->height()); }
void TImage::Height(int v) { box_->resize(box_->width(), std::max(0, v)); }
void TImage::SetBounds(int l, int t, int w, int h) { box_->setGeometry(l, t, std::max(0, w), std::max(0, h)); }
QWidget* TImage::widget() const { return box_; }
void TImage::repaint() { box_->update(); }

TCanvas* TImage::Canvas() {
  if (Picture.isJpeg()) throw Exception("Can only modify an image if it contains a bitmap");
  if (!canvas_)
    canvas_ = std::make_unique<TCanvas>(
        [this]() -> QImage* {
          if (Picture.isJpeg()) throw Exception("Can only modify an image if it contains a bitmap");
          return &Picture.Bitmap();
        },
        [this] { repaint(); });
  if (Picture.empty()) Picture.Bitmap();
  return canvas_.get();
}

void TImage::FitBitmap() {
  if (!Picture.isJpeg() && !Picture.empty() && Picture.image().size() != box_->size())
    Picture.image_ = QImage();
}

// ---------------------------------------------------------------- timers

TTimer::TTimer(TForm* owner) : TObject(owner), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { tick(); });
}

TTimer::~TTimer() = default;

void TTimer::restart() {
  if (enabled_ && interval_ > 0) {
    timer_->start(interval_);
    ++starts_;
  } else {
    timer_->stop();
  }
}

void TTimer::Enabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  restart();
}

void TTimer::Interval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  restart();
}

void TTimer::tick() {
  if (enabled_ && OnTimer) guarded([&] { OnTimer(this); });
}

// ---------------------------------------------------------------- edit, label, image list

TEdit::TEdit(TForm* owner, int left, int top, int width, int height) : TObject(owner) {
  edit_ = new QLineEdit(owner->widget());
  edit_->setGeometry(left, top, width, height);
  QFont f = Fonts::font(16);
  f.setPixelSize(21);
  edit_->setFont(f);
  edit_->setStyleSheet(QStringLiteral("QLineEdit { background: #B9D1EA; color: #0000FF; }"));
  edit_->show();
}

UString TEdit::Text() const { return edit_->text().toStdU16String(); }
void TEdit::Text(const UString& s) { edit_->setText(QString::fromStdU16String(s)); }

TLabel::TLabel(TForm* owner, int left, int top, const UString& caption, int pixelHeight,
               TColor color)
    : TObject(owner) {
  label_ = new QLabel(QString::fromStdU16String(caption), owner->widget());
  QFont f = Fonts::font(12);
  f.setPixelSize(pixelHeight);
  label_->setFont(f);
  label_->setStyleSheet(QStringLiteral("color: #%1; background: transparent;")
                            .arg(color, 6, 16, QLatin1Char('0')));
  label_->adjustSize();
  label_->move(left, top);
  label_->show();
}

void TImageList::Add(const QImage& img) {
  images_.push_back(img.scaled(width_, height_).convertToFormat(QImage::Format_RGB32));
}

void TImageList::GetBitmap(int index, TPicture& picture) const {
  if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  picture.Bitmap() = images_[size_t(index)];
  picture.owner_->repaint();
}

// ---------------------------------------------------------------- forms

class TForm::Window : public QWidget {
 public:
  explicit Window(TForm* owner)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), owner_(owner) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
  }
  TForm* owner_;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const TColor c = owner_->color_;
    p.fillRect(rect(), QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
    if (!owner_->surface_.isNull()) p.drawImage(0, 0, owner_->surface_);
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) Application::systemActivated(owner_);
    return QWidget::event(e);
  }
  void closeEvent(QCloseEvent* e) override {
    bool accept = true;
    owner_->closeRequested(accept);
    if (accept) e->accept();
    else e->ignore();
  }
  void hideEvent(QHideEvent* e) override {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) Application::formHidden(owner_);
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    owner_->resized();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!owner_->OnKeyPress) return;
    for (QChar qc : e->text()) {
      char16_t key = qc.unicode();
      guarded([&] { owner_->OnKeyPress(owner_, key); });
    }
  }
};

TForm::TForm(int clientWidth, int clientHeight) : window_(new Window(this)) {
  window_->resize(clientWidth, clientHeight);
}

TForm::~TForm() {
  while (!components_.empty()) delete components_.back();  // each takes itself off the list
  delete window_;
}

QWidget* TForm::widget() const { return window_; }

void TForm::Color(TColor c) {
  if (c == color_) return;
  color_ = c;
  window_->update();
}

int TForm::Left() const { return window_->x(); }
int TForm::Top() const { return window_->y(); }
int TForm::Width() const { return window_->width(); }
int TForm::Height() const { return window_->height(); }
void TForm::Left(int v) { window_->move(v, window_->y()); }
void TForm::Top(int v) { window_->move(window_->x(), v); }
void TForm::SetBounds(int l, int t, int w, int h) { window_->setGeometry(l, t, w, h); }
bool TForm::Visible() const { return window_->isVisible(); }
bool TForm::Active() const { return app().active == this; }

void TForm::WindowState(TWindowState s) {
  // A bare X server ignores "maximised": take the screen's available area
  // before the window is first shown, so that its first layout has the final size.
  if (s != wsMaximized) return;
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window_->setGeometry(screen->availableGeometry());
}

void TForm::Cursor(int id) {
  auto it = app().cursors.find(id);
  if (it != app().cursors.end()) window_->setCursor(it->second);
}

TCanvas* TForm::Canvas() {
  if (!canvas_)
    canvas_ = std::make_unique<TCanvas>(
        [this]() -> QImage* {
          if (surface_.size() != window_->size()) {
            QImage grown(window_->size(), QImage::Format_ARGB32_Premultiplied);
            grown.fill(Qt::transparent);
            if (!surface_.isNull()) QPainter(&grown).drawImage(0, 0, surface_);
            surface_ = std::move(grown);
          }
          return &surface_;
        },
        [this] { window_->update(); });
  return canvas_.get();
}

void TForm::Show() {
  if (!window_->isVisible()) {
    if (Position != poDesigned) {
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = Position == poDesktopCenter ? screen->availableGeometry() : screen->geometry();
        window_->move(r.x() + (r.width() - Width()) / 2, r.y() + (r.height() - Height()) / 2);
      }
    }
    window_->show();
  }
  resized();  // the first showing is the first layout
  window_->raise();
  Application::requestActivation(this);
  Application::setActive(this);
}

void TForm::Close() { window_->close(); }

void TForm::closeRequested(bool& accept) {
  accept = true;
  if (OnCloseQuery) guarded([&] { OnCloseQuery(this, accept); });
  if (!accept) return;
  if (OnClose) guarded([&] { OnClose(this); });
  if (this == app().main) QApplication::exit(0);
}

void TForm::resized() {
  if (!window_->isVisible() && lastW_ < 0) return;  // laid out when first shown
  if (window_->width() == lastW_ && window_->height() == lastH_) return;
  lastW_ = window_->width();
  lastH_ = window_->height();
  if (OnResize) guarded([&] { OnResize(this); });
}

}  // namespace qm
