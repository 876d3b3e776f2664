// The page's side of the game, run before the game's code (linked in front of it):
// one game per origin (a Web Lock), the data folder brought back from IndexedDB before the
// game starts and handed back after each change, leaving the page as the game's pause (with a
// copy of the folder that survives the page's end), the canvas sized to the screen, sound
// after the first tap.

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
  //
  // Every copy is numbered (the folder's file GENERATION holds the number; IndexedDB keeps it
  // with the files). A copy holds every change made before it started, so the number that
  // IndexedDB holds says which changes it is sure to have.
  var DATA = "/data";
  var GENERATION = DATA + "/.generation";
  var generation = 0;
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
    var started = ++generation;
    try {
      FS.writeFile(GENERATION, String(started));
    } catch (error) {
      console.error("chainworks: the save folder cannot be numbered:", error);
    }
    FS.syncfs(false, function (error) {
      syncing = false;
      syncs++;
      if (error) console.error("chainworks: the save folder could not be stored in the browser:", error);
      else closingCopyStored(started);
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

  // Leaving the page can be its end: the browser need not finish an IndexedDB copy started
  // then. So leaving also puts the folder into localStorage, which writes before it returns,
  // numbered after every IndexedDB copy started so far. The next start takes it only when
  // IndexedDB's number is older (that copy never finished), and drops it once IndexedDB holds
  // a copy started after it: a save is never lost, and an older copy never replaces a newer one.
  var CLOSING_COPY = "chainworks-closing-copy";
  // localStorage holds a few megabytes an origin; the saves are kilobytes, the analytics log
  // up to megabytes. Past this many characters the biggest files stay as IndexedDB has them.
  var CLOSING_COPY_BUDGET = 2000000;
  var closingCopyNumber = null;
  function bytesToText(bytes) {
    var parts = [];
    for (var i = 0; i < bytes.length; i += 8192)
      parts.push(String.fromCharCode.apply(null, bytes.subarray(i, i + 8192)));
    return parts.join("");
  }
  function textToBytes(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  function folderFiles(folder, found) {
    FS.readdir(folder).forEach(function (name) {
      if (name === "." || name === "..") return;
      var path = folder + "/" + name;
      if (path === GENERATION) return;
      var mode = FS.stat(path).mode;
      if (FS.isDir(mode)) folderFiles(path, found);
      else if (FS.isFile(mode)) found.push(path);
    });
    return found;
  }
  function writeClosingCopy() {
    var files;
    try {
      files = folderFiles(DATA, []).map(function (path) {
        return { path: path, text: bytesToText(FS.readFile(path, { encoding: "binary" })) };
      });
    } catch (error) {
      console.error("chainworks: the save folder cannot be read for its closing copy:", error);
      return;
    }
    files.sort(function (a, b) { return a.text.length - b.text.length; });
    var number = ++generation;
    // A browser with less room than that: the smallest files (the saves) first.
    for (var budget = CLOSING_COPY_BUDGET; budget >= CLOSING_COPY_BUDGET / 64; budget /= 8) {
      var copy = { generation: number, files: {}, kept: [] };
      var total = 0;
      files.forEach(function (file) {
        total += file.text.length;
        if (total <= budget) copy.files[file.path] = file.text;
        else copy.kept.push(file.path);
      });
      try {
        localStorage.setItem(CLOSING_COPY, JSON.stringify(copy));
        closingCopyNumber = number;
        return;
      } catch (error) {
        if (budget / 8 < CLOSING_COPY_BUDGET / 64) console.error("chainworks: no closing copy of the save folder:", error);
      }
    }
  }
  function closingCopyStored(stored) {
    if (closingCopyNumber === null || stored <= closingCopyNumber) return;
    try {
      localStorage.removeItem(CLOSING_COPY);
      closingCopyNumber = null;
    } catch (error) {
      console.error("chainworks: the closing copy cannot be dropped:", error);
    }
  }
  // At start, with the folder as IndexedDB holds it: a closing copy newer than that replaces it.
  function adoptClosingCopy() {
    var stored = 0;
    try {
      stored = parseInt(FS.readFile(GENERATION, { encoding: "utf8" }), 10) || 0;
    } catch (error) {
      // a folder never stored: number 0
    }
    generation = stored;
    var copy = null;
    try {
      var text = localStorage.getItem(CLOSING_COPY);
      copy = text ? JSON.parse(text) : null;
    } catch (error) {
      console.error("chainworks: the closing copy cannot be read:", error);
    }
    if (!copy || typeof copy.generation !== "number" || typeof copy.files !== "object") {
      if (copy) localStorage.removeItem(CLOSING_COPY);
      return false;
    }
    if (copy.generation <= stored) {
      localStorage.removeItem(CLOSING_COPY);
      return false;
    }
    var listed = {};
    (copy.kept || []).forEach(function (path) { listed[path] = true; });
    Object.keys(copy.files).forEach(function (path) {
      listed[path] = true;
      var folder = path.substring(0, path.lastIndexOf("/"));
      if (folder) FS.mkdirTree(folder);
      FS.writeFile(path, textToBytes(copy.files[path]));
    });
    // What the closing game had removed (a file renamed away) goes as it went.
    folderFiles(DATA, []).forEach(function (path) {
      if (!listed[path]) FS.unlink(path);
    });
    generation = copy.generation;
    closingCopyNumber = copy.generation;
    console.log("chainworks: the save folder came back from the closing copy");
    return true;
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

  // The pause saves before it returns; the closing copy then holds that save.
  function leave() {
    if (!started) return;
    Module._chainworks_pause(1);
    writeClosingCopy();
    // A copy started after the closing copy lets a page that lives on drop it.
    sync();
  }
  function back() {
    if (!started) return;
    Module._chainworks_pause(0);
    wake();
  }

  Module.chainworksSync = sync;

  // The clipboard of the saves page (BrowserClipboard): navigator.clipboard where the browser
  // allows it, else a prompt, which every browser has: the player copies the code from it, or
  // pastes one into it. Every request gets one answer, through the game's
  // chainworks_clipboard_answer (which keeps it for the next frame).
  function clipboardAnswer(id, ok, text) {
    Module.ccall("chainworks_clipboard_answer", null, ["number", "number", "string"],
                 [id, ok ? 1 : 0, typeof text === "string" ? text : null]);
  }
  function clipboardAllowed(what) {
    return window.isSecureContext && navigator.clipboard && typeof navigator.clipboard[what] === "function";
  }
  Module.chainworksClipboard = {
    write: function (id, text) {
      function byHand() {
        window.prompt("This browser keeps the clipboard from the game. Copy your save code from here:", text);
        clipboardAnswer(id, false);
      }
      if (clipboardAllowed("writeText"))
        navigator.clipboard.writeText(text).then(function () { clipboardAnswer(id, true); }, byHand);
      else byHand();
    },
    read: function (id) {
      function byHand() {
        var text = window.prompt("Paste your save code here:", "");
        clipboardAnswer(id, text !== null, text);
      }
      if (clipboardAllowed("readText"))
        navigator.clipboard.readText().then(function (text) { clipboardAnswer(id, true, text); }, byHand);
      else byHand();
    },
  };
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
        try {
          // IndexedDB gets what came back at once.
          if (adoptClosingCopy()) sync();
        } catch (failure) {
          console.error("chainworks: the closing copy could not be used:", failure);
        }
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
    // The number of the newest IndexedDB copy started (the closing copy counts too).
    generation: function () { return generation; },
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
