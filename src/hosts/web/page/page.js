// The page's side of the game, run before the game's code (linked in front of it):
// one game per origin (a Web Lock), the data folder brought back from IndexedDB before the
// game starts and handed back after each change, leaving the page as the game's pause, the
// canvas sized to the screen, sound after the first tap.

var chainworksPage = (function () {
  var status = document.getElementById("status");
  function say(text) {
    if (status) {
      status.textContent = text;
      status.hidden = !text;
    }
  }

  // IndexedDB takes one copy of the folder at a time; a change while one is on its way
  // starts another when it is done. `idle()` resolves when the storage holds what the folder holds.
  var syncing = false;
  var again = false;
  var waiting = [];
  var syncs = 0;
  function sync() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      syncs++;
      if (error) console.error("chainworks: the save folder could not be stored in the browser:", error);
      if (again) {
        again = false;
        sync();
        return;
      }
      var done = waiting;
      waiting = [];
      done.forEach(function (resolve) { resolve(); });
    });
  }
  function idle() {
    if (!syncing && !again) return Promise.resolve();
    return new Promise(function (resolve) { waiting.push(resolve); });
  }

  // The canvas: the whole screen of a portrait phone, a centred 9:16 column on a wide screen.
  function canvasSize() {
    var w = window.innerWidth;
    var h = window.innerHeight;
    if (w / h > 9 / 16) w = Math.round(h * 9 / 16);
    return [Math.max(64, w), Math.max(64, h)];
  }
  function fitCanvas() {
    var canvas = document.getElementById("canvas");
    var size = canvasSize();
    canvas.style.width = size[0] + "px";
    canvas.style.height = size[1] + "px";
    if (Module.calledRun && Module._chainworks_resize) {
      Module._chainworks_resize(size[0], size[1]);
      wake();
    }
  }

  var started = false;
  var firstFrameAt = null;

  // The game's frames: at the browser's animation frames while its screen changes, else after
  // the rest the game asks for (a still screen needs no animation frames, which cost the main
  // thread even when nothing is drawn). Input during a rest brings the next frame at once.
  var resting = null;
  function frame() {
    var rest = Module._chainworks_frame();
    if (rest > 0) {
      resting = setTimeout(function () {
        resting = null;
        frame();
      }, rest);
    } else if (rest === 0) {
      requestAnimationFrame(frame);
    }
  }
  function wake() {
    if (resting === null) return;
    clearTimeout(resting);
    resting = null;
    requestAnimationFrame(frame);
  }

  function leave() { if (started) Module._chainworks_pause(1); }
  function back() {
    if (!started) return;
    Module._chainworks_pause(0);
    wake();
  }

  Module.chainworksSync = sync;
  Module.chainworksStarted = function () {
    started = true;
    requestAnimationFrame(frame);
    // The game's first frame runs in the next animation frame; this one comes right after it.
    requestAnimationFrame(function () {
      requestAnimationFrame(function () { firstFrameAt = performance.now(); });
    });
    say("");
    ["pointerdown", "pointermove", "touchstart", "touchmove", "wheel", "keydown"].forEach(function (name) {
      document.addEventListener(name, wake, { capture: true, passive: true });
    });
    window.addEventListener("resize", fitCanvas);
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") leave();
      else back();
    });
    // Closing the tab or going to another page: saved like leaving.
    window.addEventListener("pagehide", leave);
  };
  Module.chainworksFailed = function () { say("The game could not start in this browser."); };

  // The game draws only what changed since the last frame, over the picture already on the
  // canvas, and draws nothing when nothing changed: the canvas must keep its pixels between
  // frames, which a WebGL context does only when asked at its creation. SDL's context is then
  // this one (a canvas has one WebGL context). `?full-redraw` leaves it to SDL, whose context
  // loses its pixels, so every changed frame is drawn whole (for comparing the two).
  function keepCanvasPixels() {
    if (/[?&]full-redraw\b/.test(location.search)) return;
    try {
      document.getElementById("canvas").getContext("webgl", {
        alpha: false, depth: false, stencil: false, antialias: false, preserveDrawingBuffer: true,
      });
    } catch (error) {
      // No WebGL: SDL draws in software into pixels of its own, which keep.
    }
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    fitCanvas();
    keepCanvasPixels();
    addRunDependency("chainworks-save-folder");
    function open() {
      FS.mkdir("/data");
      FS.mount(IDBFS, {}, "/data");
      FS.syncfs(true, function (error) {
        if (error) console.error("chainworks: the save folder could not be read from the browser:", error);
        removeRunDependency("chainworks-save-folder");
      });
    }
    if (!navigator.locks) {
      open();
      return;
    }
    navigator.locks.request("chainworks-game", { ifAvailable: true }, function (lock) {
      if (!lock) {
        // The other tab's game would overwrite this one's saves, and this one the other's.
        Module.chainworksRefused = true;
        say("Chainworks is already open in another tab or window. Close it there to play here.");
        return undefined;
      }
      open();
      // Held for as long as the page lives.
      return new Promise(function () {});
    });
  });

  return {
    idle: idle,
    syncs: function () { return syncs; },
    started: function () { return started; },
    // Milliseconds from the page's navigation to the end of the game's first frame.
    firstFrame: function () { return firstFrameAt; },
    // Frames the game has drawn since it started (a frame with nothing changed draws none).
    drawn: function () { return started ? Module._chainworks_drawn() : 0; },
    refused: function () { return Module.chainworksRefused === true; },
    // The rectangle of a shown object in CSS pixels of the page, or null: for the page's tests.
    locate: function (name) {
      var text = Module.ccall("chainworks_locate", "string", ["string"], [name]);
      if (!text) return null;
      var canvas = document.getElementById("canvas");
      var box = canvas.getBoundingClientRect();
      var scale = box.width / canvas.width;
      var p = text.split(" ").map(Number);
      return { x: box.left + p[0] * scale, y: box.top + p[1] * scale, w: p[2] * scale, h: p[3] * scale };
    },
  };
})();
window.chainworks = chainworksPage;

// SDL's audio asks for this helper, which this emscripten's library lacks: browsers keep sound
// off until the player touches the page, so the sound starts at the first tap or key.
function autoResumeAudioContext(context, elements) {
  if (!context || context.state !== "suspended") return;
  var resume = function () {
    context.resume();
    ["keydown", "mousedown", "touchstart", "touchend"].forEach(function (name) {
      document.removeEventListener(name, resume, true);
    });
  };
  ["keydown", "mousedown", "touchstart", "touchend"].forEach(function (name) {
    document.addEventListener(name, resume, true);
  });
}

// SDL's sound callback calls the game through this, from page glue whose use the linker cannot
// see, so this emscripten leaves it out. The callbacks take and return 32-bit values only.
function dynCall(signature, pointer, args) {
  return getWasmTableEntry(pointer).apply(null, args || []);
}
