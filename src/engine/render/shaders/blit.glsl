@shader Hidden/Blit
@texture _MainTex white

varying vec2 vUv;

@pass
@cull Off
@zwrite Off
@ztest Always

@vertex
void main() {
    vUv = aUv;
    gl_Position = ToClip(aPosition);
}

@fragment
void main() { fragColor = texture(_MainTex, vUv); }
