// The page's side of the program: the command line from the address, the save folder in
// IndexedDB, the trace and analytics to the console, and the run's end told to the page.
//
// Address options (all optional): seed, now, device, os, display, dpi, locale, level, frames
// take a value, as on the command line; headless, no-draw, autoplay and frame-clock are
// flags; script is
// the text of an input script; trace and analytics send those reports to the console, one
// line each (console.debug and console.info), exactly as the files of a native run; record
// keeps the run's input as a script.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  var params = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  var valued = ['seed', 'now', 'device', 'os', 'display', 'dpi', 'locale', 'level', 'frames'];
  var flags = ['headless', 'no-draw', 'autoplay', 'frame-clock'];
  var args = ['--data-dir', '/save', '--assets', '/assets'];
  valued.forEach(function (k) {
    if (params.has(k)) args.push('--' + k, params.get(k));
  });
  flags.forEach(function (k) {
    if (params.has(k)) args.push('--' + k);
  });
  if (params.has('script')) args.push('--input', '/run/input.txt');
  if (params.has('trace')) args.push('--trace', '/dev/trace');
  if (params.has('analytics')) args.push('--analytics', '/dev/analytics');
  // record: the run's input is kept as a script in /run/recorded.txt (FS.readFile reads it).
  if (params.has('record')) args.push('--record', '/run/recorded.txt');
  // dump-at=N,M: the game's state at the end of those frames, in /run/state-N.json.
  if (params.has('dump-at')) {
    params.get('dump-at').split(',').forEach(function (n) {
      args.push('--dump-state-at', n + ':/run/state-' + n + '.json');
    });
  }
  Module.pobbinArgs = args;
  // hold=N: the game waits before frame N until a driver that feeds it real input moves
  // Module.pobbinHoldAt on (or deletes it).
  if (params.has('hold')) Module.pobbinHoldAt = Number(params.get('hold'));

  // Lines written to a device, each handed whole to `out`.
  function lineDevice(name, out) {
    var pending = [];
    FS.createDevice('/dev', name, null, function (byte) {
      if (byte === 10) {
        out(UTF8ArrayToString(pending, 0));
        pending = [];
      } else if (byte !== null && byte !== undefined) {
        pending.push(byte);
      }
    });
  }

  // The save folder syncs to IndexedDB after each rename into it: the store writes a
  // temporary file and renames it over the old one, so what reaches the database is a whole
  // file, and IDBFS stores a sync in one transaction (a reload keeps the old or the new).
  var syncing = false, again = false;
  function syncSave() {
    Module.pobbinSaveSyncing = true;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      Module.pobbinSaveSyncing = again;
      if (err) {
        // The game tells the player at its next frame; the next sync tries again with all.
        var reason = err && err.name === 'QuotaExceededError' ? 'its storage for this page is full'
                   : (err && (err.message || err.name)) || String(err);
        console.error('pobbin: cannot store the save in the browser: ' + reason);
        Module.pobbinSaveFailed = reason;
        Module.pobbinSaveFailures = (Module.pobbinSaveFailures || 0) + 1;
      } else {
        Module.pobbinSaveSyncs = (Module.pobbinSaveSyncs || 0) + 1;
      }
      if (again) {
        again = false;
        syncSave();
      }
    });
  }
  Module.pobbinSyncSave = syncSave;

  // IDBFS of this emscripten misses a failed write: a transaction the browser aborts (a full
  // quota) never calls back, and a request's error is taken for success. Each sync's
  // transaction is watched here, and its first error or abort ends the sync as failed.
  function watchTransactions() {
    var reconcile = IDBFS.reconcile;
    IDBFS.reconcile = function (src, dst, callback) {
      var db = src.type === 'remote' ? src.db : dst.db;
      var finished = false;
      var finish = function (err) {
        if (finished) return;
        finished = true;
        callback(err);
      };
      var open = db.transaction;
      db.transaction = function () {
        db.transaction = open;
        var tx = open.apply(db, arguments);
        var failed = function (e) {
          var err = (e && e.target && e.target.error) || tx.error;
          finish(err || new Error('the browser storage refused the write'));
        };
        tx.addEventListener('error', failed);
        tx.addEventListener('abort', failed);
        return tx;
      };
      try {
        reconcile.call(IDBFS, src, dst, finish);
      } finally {
        db.transaction = open;
      }
    };
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    watchTransactions();
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    FS.mkdir('/run');
    if (params.has('script')) FS.writeFile('/run/input.txt', params.get('script'));
    lineDevice('trace', function (line) { console.debug(line); });
    lineDevice('analytics', function (line) { console.info(line); });
    var rename = FS.rename;
    FS.rename = function (from, to) {
      rename.apply(FS, arguments);
      if (String(to).indexOf('/save/') === 0) syncSave();
    };
    var unlink = FS.unlink;
    FS.unlink = function (path) {
      unlink.apply(FS, arguments);
      if (String(path).indexOf('/save/') === 0 && String(path).indexOf('.tmp.') < 0) syncSave();
    };
    addRunDependency('pobbin-save');
    FS.syncfs(true, function (err) {
      if (err) console.error('pobbin: cannot read the save from the browser: ' + err);
      removeRunDependency('pobbin-save');
    });
  });

  // What the game decides the device is by (page_device.h), in a fixed order: touch points,
  // a mobile hint, a touch-first pointer, the system (0 other, 1 Windows, 2 Android, 3 iOS),
  // an iPad, the screen and the window in CSS pixels, and the pixel ratio.
  Module.pobbinPageFacts = function () {
    var nav = typeof navigator !== 'undefined' ? navigator : {};
    var ua = nav.userAgent || '';
    var touch = nav.maxTouchPoints || 0;
    var hint = nav.userAgentData && nav.userAgentData.mobile === true;
    var media = function (q) { return typeof matchMedia === 'function' && matchMedia(q).matches; };
    // iPadOS asks for desktop pages: a Mac with a touch screen is an iPad.
    var ipad = /iPad/.test(ua) || (/Macintosh/.test(ua) && touch > 1);
    var os = /iPhone|iPod/.test(ua) || ipad ? 3 : /Android/.test(ua) ? 2 : /Windows/.test(ua) ? 1 : 0;
    return [touch, hint || /Mobi/.test(ua) ? 1 : 0, media('(pointer: coarse) and (hover: none)') ? 1 : 0,
            os, ipad ? 1 : 0, screen.width, screen.height, innerWidth, innerHeight,
            devicePixelRatio || 1];
  };

  Module.noInitialRun = true;
  Module.onRuntimeInitialized = function () {
    Module.callMain(Module.pobbinArgs);
  };
})();
