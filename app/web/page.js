// The page around the game: the loading panel, the panel of a city on its way, the notice of a
// save that failed, the panel asking to turn a phone held sideways, one tab playing at a time, and the service worker that keeps the game offline
// (a new version it fetched is taken when the page starts, never during a game).
"use strict";

(function () {
  var loading = document.getElementById("loading");
  var title = loading.querySelector("h1");
  var fill = loading.querySelector(".fill");
  var statusLine = document.getElementById("status");
  var elsewhere = document.getElementById("elsewhere");
  var elsewhereText = document.getElementById("elsewhere-text");
  var playHereButton = document.getElementById("play-here");
  var notice = document.getElementById("notice");
  var turn = document.getElementById("turn");
  var turnText = document.getElementById("turn-text");
  var started = false;

  function showLoading(heading, share, text, failed) {
    title.textContent = heading;
    loading.classList.add("shown");
    loading.classList.toggle("failed", !!failed);
    // Over the game its last frame shows through; before it the panel stands alone.
    loading.style.background = started ? "rgba(15, 20, 32, 0.55)" : "";
    if (share !== null) fill.style.width = (100 * share).toFixed(1) + "%";
    statusLine.textContent = text;
  }

  function fail(text) {
    showLoading("Spotless City", null, text, true);
  }

  // Opened as a file the browser refuses the program (its only word is "Script error"), and a
  // service worker needs a served page anyway.
  if (location.protocol === "file:") {
    fail("The game must be served, not opened as a file: run “bash tools/dev.sh web” and open the address it prints.");
    return;
  }

  // The game starts once this tab is the one that plays and runs the newest version kept.
  var gates = 2;
  var playing = [];
  var mayPlay = false;

  function gateOpen() {
    if (--gates > 0) return;
    mayPlay = true;
    playing.splice(0).forEach(function (start) { start(); });
  }

  // A version fetched in the background while the game was played last time is taken now,
  // before anything of the game runs. The worker is asked for (or asked to look for a newer
  // version) once the game has started, so that it does not compete with the first download.
  function keepOffline() {
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).catch(function (error) {
      console.warn("The game cannot be kept for offline play here: " + error);
    });
  }
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.getRegistration().then(function (registration) {
      if (!registration || !registration.waiting || !navigator.serviceWorker.controller) return gateOpen();
      navigator.serviceWorker.addEventListener("controllerchange", function () { location.reload(); });
      registration.waiting.postMessage("take-new-version");
      return undefined;
    }, gateOpen);
  } else {
    gateOpen();
  }

  // One tab plays; another says so and can take over, after which the first stops saving.
  var PlayLock = "spotless-city-play";
  var StealOnStart = "spotless-city-steal";

  var playingHere = false;
  function play() {
    if (playingHere) return;
    playingHere = true;
    elsewhere.classList.remove("shown");
    gateOpen();
  }

  function stopHere() {
    Module.spotlessElsewhere = true;
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    elsewhereText.textContent = "The game is now played in another tab: nothing is saved here any more.";
    playHereButton.onclick = function () {
      // The game here is older than the other tab's: it starts again from the storage.
      sessionStorage.setItem(StealOnStart, "1");
      location.reload();
    };
    elsewhere.classList.add("shown");
  }

  // mode: "ifAvailable" (at the start), "steal" (the player's "Play here"), or "wait" (until the
  // other tab goes: a tab just closed may hold the lock a moment longer).
  function claim(mode) {
    var options = {};
    options[mode === "wait" ? "mode" : mode] = mode === "wait" ? "exclusive" : true;
    navigator.locks.request(PlayLock, options, function (lock) {
      if (!lock) {
        elsewhereText.textContent = "Spotless City is open in another tab.";
        playHereButton.onclick = function () { claim("steal"); };
        elsewhere.classList.add("shown");
        claim("wait");
        return undefined;
      }
      play();
      // Held until the tab goes, or another tab takes it.
      return new Promise(function () {});
    }).catch(function (error) {
      if (error && error.name === "AbortError" && playingHere) stopHere();
    });
  }

  if (navigator.locks) {
    var steal = sessionStorage.getItem(StealOnStart) === "1";
    sessionStorage.removeItem(StealOnStart);
    claim(steal ? "steal" : "ifAvailable");
  } else {
    // Without locks (a page served over plain http to another machine) two tabs are not told apart.
    console.warn("This browser has no Web Locks here: a second tab of the game is not detected");
    play();
  }

  var savingFailed = false;
  window.Module = {
    canvas: document.getElementById("canvas"),
    // The storage is read once this tab is the one that plays.
    whenPlaying: function (start) {
      if (mayPlay) start(); else playing.push(start);
    },
    // The packed pictures and sounds report "Downloading data... (done/total)".
    setStatus: function (text) {
      var parts = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) {
        var share = Number(parts[1]) / Number(parts[3]);
        showLoading("Spotless City", share, "Loading " + Math.round(100 * share) + " %");
      } else if (text) {
        statusLine.textContent = text.replace("...", "…");
      }
    },
    onGameStarted: function () {
      if (!started && "serviceWorker" in navigator) keepOffline();
      started = true;
      loading.classList.remove("shown", "failed");
    },
    // A city's pictures are still on their way: the game holds until they are here.
    onWaiting: function (city, share, failure) {
      showLoading(city, share, failure ? city + " could not be fetched (" + failure + "): trying again…"
                                       : city + " is on its way: " + Math.round(100 * share) + " %", !!failure);
    },
    onSaveFailed: function (why) {
      savingFailed = true;
      var reason = /Quota/.test(why) ? "the browser's storage is full"
                 : /no answer/.test(why) ? "the browser's storage does not answer" : "the browser refused the save";
      notice.textContent = "Not saved: " + reason + ". Trying again…";
      notice.classList.add("shown");
    },
    onSaved: function () {
      if (!savingFailed) return;
      savingFailed = false;
      notice.classList.remove("shown");
    },
    onAbort: function (what) { fail("The game stopped: " + what); },
    // The page's own words in the game's language, again whenever the player picks another.
    onTexts: function (language, rightToLeft, texts) {
      document.documentElement.lang = language;
      turn.dir = rightToLeft ? "rtl" : "ltr";
      turnText.textContent = texts.turnPhone;
    },
  };
  window.addEventListener("error", function (event) { fail("The game could not start: " + event.message); });

  var program = document.createElement("script");
  program.src = "spotless.js";
  program.async = true;
  document.body.appendChild(program);
})();
