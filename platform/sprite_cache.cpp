#include "platform/sprite_cache.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sprites.h"

namespace velmora {

namespace {
std::atomic<std::size_t> g_painted{0};
struct Frame {
  std::unique_ptr<Canvas> image;
  std::uint64_t used = 0;  // the frame tick it was last handed out in
};
struct Entry {
  std::vector<Frame> frames;
  bool placeholder = false;
};
// What the painter thread does and hands over.
struct Painter {
  struct Job {
    std::string name;
    SpriteDef def;  // a copy: the thread never reads the registry's entry
    int frame;
    bool wanted;  // asked for by a frame being drawn (else painted ahead)
  };
  struct Done {
    std::string name;
    int frame;
    bool wanted;
    std::unique_ptr<Canvas> image;
  };
  std::mutex m;
  std::condition_variable cv;
  std::deque<Job> queue;
  std::set<std::pair<std::string, int>> pending;  // queued or being painted
  std::vector<Done> done;
  std::size_t done_bytes = 0;  // of the pictures in done
  std::size_t done_limit = 0;  // painting ahead waits while done holds this much
  std::thread thread;
  bool stopping = false;
  ~Painter() { stop(); }
  void stop() {
    {
      std::lock_guard<std::mutex> l(m);
      stopping = true;
    }
    cv.notify_all();
    if (thread.joinable()) thread.join();
    std::lock_guard<std::mutex> l(m);
    stopping = false;
    queue.clear();
    pending.clear();
    done.clear();
    done_bytes = 0;
  }
  void run() {
    std::vector<std::unique_ptr<Canvas>> scratch;
    t_scratch = &scratch;
    std::unique_lock<std::mutex> l(m);
    for (;;) {
      // What is painted ahead waits to be taken in before more is: painted
      // pictures waiting outside the cache count against no budget.
      cv.wait(l, [&] {
        return stopping || (!queue.empty() && (queue.front().wanted || done_bytes < done_limit));
      });
      if (stopping) break;
      Job j = std::move(queue.front());
      queue.pop_front();
      l.unlock();
      auto img = std::make_unique<Canvas>(j.def.width, j.def.height);
      j.def.paint(*img, j.frame);
      ++g_painted;
      scratch.clear();
      l.lock();
      pending.erase({j.name, j.frame});
      done_bytes += std::size_t(img->width()) * std::size_t(img->height()) * 4;
      done.push_back({j.name, j.frame, j.wanted, std::move(img)});
    }
    t_scratch = nullptr;
  }
  static thread_local std::vector<std::unique_ptr<Canvas>>* t_scratch;
};
thread_local std::vector<std::unique_ptr<Canvas>>* Painter::t_scratch = nullptr;
Painter& painter() {
  static Painter p;
  return p;
}

struct Cache {
  Cache() {
#ifdef __GLIBC__
    // Pictures are freed and painted again all game long. glibc raises the
    // size from which a block gets memory of its own (given back when freed)
    // to the largest block freed so far; past that, pictures are carved from
    // the heap, which keeps what they leave (48 MB in a tour of every screen).
    // A fixed size gives each large picture back as it goes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  }
  std::unordered_map<std::string, Entry> sprites;
  std::size_t bytes = 0;
  std::size_t budget = std::size_t(12) << 20;
  std::uint64_t tick = 1;
  std::size_t ahead_sprite = 0;  // where painting ahead goes on
};
Cache& cache() {
  static Cache c;
  return c;
}
std::size_t bytes_of(const Canvas& c) {
  return std::size_t(c.width()) * std::size_t(c.height()) * 4;
}

// Forgets the frames drawn longest ago until the cache is a tenth under its
// budget (so that it does not forget one frame at every new painting).
void trim(Cache& c) {
  if (c.bytes <= c.budget) return;
  std::vector<std::pair<std::uint64_t, Frame*>> old;
  for (auto& [name, e] : c.sprites)
    if (!e.placeholder)
      for (Frame& f : e.frames)
        if (f.image && f.used < c.tick) old.push_back({f.used, &f});
  std::sort(old.begin(), old.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::size_t goal = c.budget / 10 * 9;
  for (auto& [used, f] : old) {
    if (c.bytes <= goal) break;
    c.bytes -= bytes_of(*f->image);
    f->image.reset();
  }
}

Entry& entry_of(Cache& c, const std::string& name, const SpriteDef* d) {
  Entry& e = c.sprites[name];
  if (e.frames.empty()) {
    if (!d || !d->paint) {
      int w = d ? d->width : kPlaceholderSize, h = d ? d->height : kPlaceholderSize;
      e.frames.resize(1);
      e.frames[0].image = std::make_unique<Canvas>(paint_placeholder(name, w, h));
      e.placeholder = true;
    } else {
      e.frames.resize(std::size_t(std::max(d->frames, 1)));
    }
  }
  return e;
}

void paint(Cache& c, Frame& slot, const SpriteDef* d, int f) {
  auto canvas = std::make_unique<Canvas>(d->width, d->height);
  d->paint(*canvas, f);
  ++g_painted;
  c.bytes += bytes_of(*canvas);
  slot.image = std::move(canvas);
}
}  // namespace

Canvas paint_placeholder(const std::string& name, int w, int h) {
  Canvas c(w, h);
  const Color magenta = make_color_rgb(255, 0, 255);
  c.fill(solid(c_black));
  c.rect(0, 0, w, h, solid(magenta));
  c.rect(3, 3, w - 3, h - 3, solid(c_black));
  c.line(3, 3, w - 3, h - 3, 2, solid(magenta, 0.5));
  c.line(w - 3, 3, 3, h - 3, 2, solid(magenta, 0.5));
  // The name, broken after each '_' so long names stay legible.
  std::string label;
  for (char ch : name) {
    label += ch;
    if (ch == '_') label += '#';
  }
  Label l;
  l.size = std::max(8, h / 5);
  l.outline = 1;
  l.outline_color = c_black;
  l.max_width = w - 6;
  c.text(w / 2.0, h / 2.0, label, l);
  return c;
}

SpriteImage sprite_image(const std::string& name, int frame) {
  const SpriteDef* d = sprite_find(name);
  // On the painter thread, a painter that draws another sprite into its
  // picture gets a copy painted for the moment, outside the cache.
  if (Painter::t_scratch) {
    SpriteImage out;
    int w = d ? d->width : kPlaceholderSize, h = d ? d->height : kPlaceholderSize;
    auto img = std::make_unique<Canvas>(w, h);
    if (d && d->paint) {
      int n = std::max(d->frames, 1);
      d->paint(*img, ((frame % n) + n) % n);
      out.xorig = d->xorig;
      out.yorig = d->yorig;
    } else {
      *img = paint_placeholder(name, w, h);
      out.placeholder = true;
    }
    out.image = img.get();
    Painter::t_scratch->push_back(std::move(img));
    return out;
  }
  Cache& c = cache();
  Entry& e = entry_of(c, name, d);
  SpriteImage out;
  out.placeholder = e.placeholder;
  if (d) {
    out.xorig = d->xorig;
    out.yorig = d->yorig;
  }
  int n = int(e.frames.size());
  int f = ((frame % n) + n) % n;
  Frame& slot = e.frames[std::size_t(f)];
  slot.used = c.tick;
  if (!slot.image) {
    paint(c, slot, d, f);
    trim(c);
  }
  out.image = slot.image.get();
  return out;
}

void sprite_cache_clear() {
  Cache& c = cache();
  c.sprites.clear();
  c.bytes = 0;
  c.ahead_sprite = 0;
}

void sprite_cache_next_frame() { ++cache().tick; }
void sprite_cache_set_budget(std::size_t bytes) {
  cache().budget = bytes;
  trim(cache());
}
std::size_t sprite_cache_budget() { return cache().budget; }
std::size_t sprite_cache_bytes() { return cache().bytes; }
std::size_t sprite_paint_count() { return g_painted; }

int sprite_paint_ahead(std::chrono::steady_clock::time_point deadline,
                       std::vector<std::pair<std::string, int>>* painted) {
  Cache& c = cache();
  const std::vector<std::string>& names = sprite_names();
  int count = 0;
  for (; c.ahead_sprite < names.size(); ++c.ahead_sprite) {
    const std::string& name = names[c.ahead_sprite];
    const SpriteDef* d = sprite_find(name);
    if (!d || !d->paint || !d->paint_ahead) continue;
    Entry& e = entry_of(c, name, d);
    for (int f = 0; f < int(e.frames.size()); ++f) {
      if (e.frames[std::size_t(f)].image) continue;
      if (c.bytes + std::size_t(d->width) * std::size_t(d->height) * 4 > c.budget / 2 ||
          std::chrono::steady_clock::now() >= deadline)
        return count;
      paint(c, e.frames[std::size_t(f)], d, f);  // not marked as used: the first to go
      ++count;
      if (painted) painted->push_back({name, f});
    }
  }
  return count;
}

void sprite_paint_ahead_start() {
  Painter& p = painter();
  if (p.thread.joinable()) return;
  Cache& c = cache();
  std::size_t room = c.budget / 2 > c.bytes ? c.budget / 2 - c.bytes : 0;
  {
    std::lock_guard<std::mutex> l(p.m);
    for (const std::string& name : sprite_names()) {
      const SpriteDef* d = sprite_find(name);
      if (!d || !d->paint || !d->paint_ahead) continue;
      auto it = c.sprites.find(name);
      for (int f = 0; f < std::max(d->frames, 1); ++f) {
        if (it != c.sprites.end() && std::size_t(f) < it->second.frames.size() &&
            it->second.frames[std::size_t(f)].image)
          continue;
        std::size_t bytes = std::size_t(d->width) * std::size_t(d->height) * 4;
        if (bytes > room) break;
        room -= bytes;
        p.queue.push_back({name, *d, f, false});
        p.pending.insert({name, f});
      }
    }
  }
  p.done_limit = c.budget / 8;
  p.thread = std::thread([&p] { p.run(); });
}

namespace {
// Takes finished pictures into the cache: the ones a frame asked for always,
// the ones painted ahead while they fit half the budget.
int take_done(std::chrono::steady_clock::time_point deadline,
              std::vector<std::pair<std::string, int>>* painted) {
  Painter& p = painter();
  std::vector<Painter::Done> done;
  {
    std::lock_guard<std::mutex> l(p.m);
    done.swap(p.done);
    p.done_bytes = 0;
  }
  p.cv.notify_all();
  Cache& c = cache();
  int count = 0;
  for (std::size_t i = 0; i < done.size(); ++i) {
    Painter::Done& d = done[i];
    if (i > 0 && std::chrono::steady_clock::now() >= deadline) {
      std::lock_guard<std::mutex> l(p.m);  // the rest waits for the next spare time
      for (std::size_t k = i; k < done.size(); ++k) p.done_bytes += bytes_of(*done[k].image);
      p.done.insert(p.done.begin(), std::make_move_iterator(done.begin() + long(i)),
                    std::make_move_iterator(done.end()));
      break;
    }
    const SpriteDef* def = sprite_find(d.name);
    if (!def || !def->paint) continue;
    Entry& e = entry_of(c, d.name, def);
    if (e.placeholder || std::size_t(d.frame) >= e.frames.size()) continue;
    Frame& slot = e.frames[std::size_t(d.frame)];
    if (slot.image) continue;  // painted on demand meanwhile
    if (!d.wanted && c.bytes + bytes_of(*d.image) > c.budget / 2) continue;
    c.bytes += bytes_of(*d.image);
    slot.image = std::move(d.image);
    slot.used = d.wanted ? c.tick : 0;  // painted ahead: the first to go
    if (d.wanted) trim(c);
    ++count;
    if (painted) painted->push_back({d.name, d.frame});
  }
  return count;
}
}  // namespace

int sprite_paint_ahead_collect(std::chrono::steady_clock::time_point deadline,
                               std::vector<std::pair<std::string, int>>* painted) {
  return take_done(deadline, painted);
}

SpriteImage sprite_image_if_ready(const std::string& name, int frame) {
  Painter& p = painter();
  const SpriteDef* d = sprite_find(name);
  if (!p.thread.joinable() || !d || !d->paint) return sprite_image(name, frame);
  Cache& c = cache();
  int n = std::max(d->frames, 1), f = ((frame % n) + n) % n;
  auto cached = [&] {
    auto it = c.sprites.find(name);
    return it != c.sprites.end() && !it->second.placeholder &&
           std::size_t(f) < it->second.frames.size() && it->second.frames[std::size_t(f)].image;
  };
  if (cached()) return sprite_image(name, f);
  take_done(std::chrono::steady_clock::now(), nullptr);
  if (cached()) return sprite_image(name, f);
  {
    std::lock_guard<std::mutex> l(p.m);
    auto key = std::make_pair(name, f);
    if (p.pending.count(key)) {
      // Painted ahead but not reached yet: it goes first now.
      for (auto it = p.queue.begin(); it != p.queue.end(); ++it)
        if (it->name == name && it->frame == f) {
          Painter::Job j = std::move(*it);
          j.wanted = true;
          p.queue.erase(it);
          p.queue.push_front(std::move(j));
          break;
        }
    } else {
      p.queue.push_front({name, *d, f, true});
      p.pending.insert(key);
    }
  }
  p.cv.notify_all();
  SpriteImage out;
  out.xorig = d->xorig;
  out.yorig = d->yorig;
  return out;  // no image yet: the frame is drawn without it
}

void sprite_paint_ahead_stop() { painter().stop(); }
bool sprite_painter_running() { return painter().thread.joinable(); }
std::size_t sprite_painter_pending() {
  Painter& p = painter();
  std::lock_guard<std::mutex> l(p.m);
  return p.pending.size() + p.done.size();
}

}  // namespace velmora
